// Accounts and the profile record: who signs in, the nickname step, and the profile sent back.
// Accounts live in memory and, when a state file is given, in that file across runs.
"use strict";

const fs = require("fs");
const path = require("path");
const { startingFriends } = require("./friends");

const NOGM = "0";
const TAKEN_NICKS = new Set(["Admin", "Vera", "Lev", "Mira", "Oskar", "Nadia", "Boris"]);

class Accounts {
  constructor(stateFile) {
    this.stateFile = stateFile || null;
    this.byKey = {};
    if (this.stateFile) {
      try {
        this.byKey = JSON.parse(fs.readFileSync(this.stateFile, "utf8")).accounts || {};
      } catch {
        this.byKey = {};
      }
    }
    this.guests = 0;
  }

  save() {
    if (!this.stateFile) return;
    try {
      fs.mkdirSync(path.dirname(this.stateFile), { recursive: true });
      fs.writeFileSync(this.stateFile, JSON.stringify({ accounts: this.byKey }, null, 1));
    } catch (e) {
      process.stderr.write(`standin: cannot write ${this.stateFile}: ${e.message}\n`);
    }
  }

  // The account of a sign-in, made on first use. Returns {account} or {error}.
  signIn(login) {
    const method = String(login.authMethod || "");
    if (method === "Single") {
      // A guest gets a fresh account with a nick carrying "#", and no nickname step.
      this.guests += 1;
      const account = newAccount(`Guest#${1000 + this.guests}`);
      return { account, key: null };
    }
    if (method !== "desktopTest" && method !== "GOOGLE" && method !== "APPLE")
      return { error: `Sign-in method "${method}" is not known here` };
    const token = String(login.token || "");
    if (!token) return { error: "The sign-in carries no token" };
    const key = `${method}:${token}`;
    if (!this.byKey[key]) {
      this.byKey[key] = newAccount("");
      this.save();
    }
    return { account: this.byKey[key], key };
  }

  // The nickname step: returns an error text, or "" when the nick was taken on.
  setNick(account, nick, dekor) {
    nick = typeof nick === "string" ? nick.trim() : "";
    if (nick.length < 3 || nick.length > 16) return "The nickname takes 3 to 16 characters";
    if (nick.includes("#")) return "The nickname may not contain #";
    const taken = TAKEN_NICKS.has(nick) || Object.values(this.byKey).some((a) => a !== account && a.nick === nick);
    if (taken) return "This nickname is taken";
    account.nick = nick;
    if (dekor && typeof dekor === "object") account.dekor = dekor;
    this.save();
    return "";
  }

  remove(account) {
    for (const [key, value] of Object.entries(this.byKey)) if (value === account) delete this.byKey[key];
    this.save();
  }
}

function newAccount(nick) {
  return {
    nick, money: 3000, diamond: 40, mmr: 5, boxTournament: 1,
    mafiaWin: 0, mafiaLoose: 0, mirnieWin: 0, mirnieLoose: 0,
    rolesBuy: "", dekorBuy: "", smileBuy: "", isGameMaster: NOGM,
    voteForRole: "", mayChooseRole: true, isMadeReview: 0, tournamentGames: 0,
    friends: startingFriends(), dekor: null,
  };
}

// The profile record of the sign-in and nickname replies.
function userInfo(account, tournament) {
  return {
    isFirstGameEnd: 0,
    name: account.nick,
    isIAdmin: 0,
    isGameMaster: account.isGameMaster,
    voteForRole: account.voteForRole,
    mayChooseRole: account.mayChooseRole,
    mmr: account.mmr,
    money: account.money,
    diamond: account.diamond,
    boxTournament: account.boxTournament,
    isTournamentParticipant: tournament.progressOf(account),
    rolesBuy: account.rolesBuy,
    dekorBuy: account.dekorBuy,
    smileBuy: account.smileBuy,
    myFriends: account.friends,
    timeTournament: tournament.minutesLeft(),
    mafiaWin: account.mafiaWin,
    mafiaLoose: account.mafiaLoose,
    mirnieWin: account.mirnieWin,
    mirnieLoose: account.mirnieLoose,
    isMadeReview: account.isMadeReview,
    isCreateNewAccount: account.nick === "",
  };
}

module.exports = { Accounts, userInfo, NOGM };
