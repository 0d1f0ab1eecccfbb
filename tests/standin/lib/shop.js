// Purchases against the balance the stand-in keeps: roles, premium, decor and reward boxes.
"use strict";

const { role } = require("./catalogue");
const { NOGM } = require("./profile");

const PREMIUM_PRICE = 10000;
const SMILES_IN_BOXES = [6, 7, 8, 9, 10, 11, 12];

function list(text) {
  return String(text || "").split("/").filter((x) => x !== "");
}

// "buyRole" {roleName} -> the "buyRoleResult" payload.
function buyRole(account, roleName) {
  const r = role(roleName);
  if (!r || r.price === 0 || r.name === "mafiaKill") return { result: 1, obj: "This role is not for sale" };
  if (list(account.rolesBuy).includes(r.name)) return { result: 1, obj: "You already own this role" };
  if (account.money < r.price) return { result: 1, obj: "Not enough money" };
  account.money -= r.price;
  account.rolesBuy += `${r.name}/`;
  return { result: 0, obj: { money: account.money, rolesBuy: account.rolesBuy } };
}

// "buyPAbyMoney" -> the "resultPurchasePA" payload; the premium runs 30 days.
function buyPremium(account, now = new Date()) {
  if (account.isGameMaster !== NOGM) return { result: 1, text: "Your premium is still running" };
  if (account.money < PREMIUM_PRICE) return { result: 1, text: "Not enough money" };
  account.money -= PREMIUM_PRICE;
  const end = new Date(now.getTime() + 30 * 24 * 3600 * 1000);
  account.isGameMaster = end.toISOString().slice(0, 10);
  return { result: 0, text: account.isGameMaster, isBuyByMoney: true };
}

// "buyDekor" {dekorServerName} -> the "buyDekorResult" payload. A diamond price wins over coins.
function buyDekor(account, prices, serverName) {
  const price = prices.get(String(serverName));
  if (!price) return { result: 1, obj: "This decor is not for sale" };
  if (!price.byCount && list(account.dekorBuy).includes(String(serverName))) return { result: 1, obj: "You already own it" };
  if (price.diamond > 0) {
    if (account.diamond < price.diamond) return { result: 1, obj: "Not enough diamonds" };
    account.diamond -= price.diamond;
  } else {
    if (account.money < price.dollars) return { result: 1, obj: "Not enough money" };
    account.money -= price.dollars;
  }
  account.dekorBuy = account.dekorBuy ? `${account.dekorBuy}/${serverName}` : String(serverName);
  return { result: 0, obj: { money: account.money, diamond: account.diamond, dekorBuy: account.dekorBuy } };
}

// "openBoxTournament" -> the "openBoxTournamentResult" payload: coins, diamonds and one smile.
function openBox(account, random) {
  if (account.boxTournament <= 0) return { result: 1, rewards: [], boxTournament: 0, money: account.money, diamond: account.diamond, smileBuy: account.smileBuy };
  account.boxTournament -= 1;
  const coins = 200 + 100 * Math.floor(random() * 5);
  const diamonds = 5 + Math.floor(random() * 10);
  account.money += coins;
  account.diamond += diamonds;
  const rewards = [{ type: "money", count: coins }, { type: "diamond", count: diamonds }];
  const owned = list(account.smileBuy);
  const smile = SMILES_IN_BOXES.find((n) => !owned.includes(String(n)));
  if (smile !== undefined) {
    account.smileBuy = [...owned, String(smile)].join("/");
    rewards.push({ type: "smile", count: smile });
  }
  return { result: 0, rewards, boxTournament: account.boxTournament, money: account.money, diamond: account.diamond, smileBuy: account.smileBuy };
}

module.exports = { buyRole, buyPremium, buyDekor, openBox, PREMIUM_PRICE };
