// What the stand-in knows of the game's items: the roles with their side, price and targets, and
// the decor prices, read from the client's own asset catalogues.
"use strict";

const fs = require("fs");
const path = require("path");

// server name -> [side, price, targets, acts on a door]; "mafia" or "mirnie" for the side.
const ROLES = {
  don: ["mafia", 0, 0, true], lawyer: ["mafia", 0, 1, true], spy: ["mafia", 0, 1, true],
  bodyguard: ["mafia", 0, 1, true], putana: ["mafia", 0, 1, true], prophet: ["mafia", 350, 2, true],
  twoface: ["mafia", 350, 1, true], miner: ["mafia", 1000, 1, true], hypnotist: ["mafia", 1000, 2, true],
  doglover: ["mafia", 2500, 1, true], punk: ["mafia", 5000, 1, true], yappi: ["mafia", 7500, 3, true],
  killer: ["mafia", 10000, 1, true], ninga: ["mafia", 10000, 0, true], delator: ["mafia", 15000, 2, true],
  sherif: ["mirnie", 0, 1, true], doc: ["mirnie", 0, 1, true], vor: ["mirnie", 0, 1, true],
  journalist: ["mirnie", 0, 2, true], witness: ["mirnie", 0, 1, true], bloger: ["mirnie", 350, 2, true],
  informator: ["mirnie", 350, 0, true], detective: ["mirnie", 1000, 1, true], concierge: ["mirnie", 1000, 2, true],
  necromant: ["mirnie", 2500, 2, true], trump: ["mirnie", 5000, 3, true], agent: ["mirnie", 7500, 1, false],
  snitch: ["mirnie", 10000, 0, true], policeman: ["mirnie", 10000, 3, true], immortal: ["mirnie", 15000, 1, true],
  mafiaKill: ["mafia", 0, 1, true], mirnie: ["mirnie", 0, 0, true],
};

const DEFAULT_TEAM = {
  mafia: ["don", "lawyer", "spy", "bodyguard", "putana"],
  mirnie: ["sherif", "doc", "vor", "journalist", "witness"],
};

function role(name) {
  const row = ROLES[name];
  if (!row) return null;
  const [side, price, targets, onDoor] = row;
  return { name, side, price, targets, onDoor, isMafia: side === "mafia" };
}

// The roles a player may put in a team: the ten everyone owns and the bought ones.
function ownedRoles(rolesBuy) {
  const bought = String(rolesBuy || "").split("/").filter((n) => ROLES[n]);
  return [...DEFAULT_TEAM.mafia, ...DEFAULT_TEAM.mirnie, ...bought];
}

// Decor prices by server name: {dollars, diamond, byCount}. Objects are "N_Dekor" files whose server name
// is N; doors, backgrounds and lights list their server names.
function loadDecorPrices(assetsDir) {
  const prices = new Map();
  const read = (file) => {
    try {
      return JSON.parse(fs.readFileSync(path.join(assetsDir, file), "utf8"));
    } catch {
      return null;
    }
  };
  const add = (serverName, item) =>
    prices.set(String(serverName), {
      dollars: Number(item.priceDollars) || 0, diamond: Number(item.priceDiamond) || 0, byCount: item.isByCount === true,
    });
  const all = read("Objects/0_allObjects.json");
  for (const name of (all && all.arAllDekorObjects) || []) {
    const item = read(`Objects/${name}.json`);
    if (item) add(String(name).replace(/_Dekor$/, ""), item);
  }
  for (const [file, key] of [["Doors/0_allDoors.json", "doors"], ["Backs/0_allBacks.json", "backs"], ["Lights/0_allLights.json", "lights"]]) {
    const list = read(file);
    for (const item of (list && list[key]) || []) if (item.serverName !== undefined) add(item.serverName, item);
  }
  return prices;
}

module.exports = { ROLES, DEFAULT_TEAM, role, ownedRoles, loadDecorPrices };
