// The menu's shared world: the news with their chat, the elections of the main role, the top
// lists and the tournament. One world per server, seen by every connected player.
"use strict";

const BOTS = [
  { name: "Vera", mmr: 31, mafiaPercent: 61, mirniePercent: 55 },
  { name: "Lev", mmr: 24, mafiaPercent: 48, mirniePercent: 63 },
  { name: "Mira", mmr: 19, mafiaPercent: 57, mirniePercent: 44 },
  { name: "Oskar", mmr: 12, mafiaPercent: 40, mirniePercent: 52 },
  { name: "Nadia", mmr: 9, mafiaPercent: 35, mirniePercent: 58 },
  { name: "Boris", mmr: 3, mafiaPercent: 30, mirniePercent: 41 },
];

const CHAT_LINES = [
  "Anyone up for a duel?", "The doctor saved me twice tonight!", "gg everyone",
  "Who votes for the sheriff this season?", "Mafia wins again...", "New door skins look great",
];

const BOT_COLOUR = "#AAAAAA";
const GM_COLOUR = "#FFBE00";

function percent(win, loose) {
  return win + loose === 0 ? 0 : Math.trunc((100 * win) / (win + loose));
}

class World {
  constructor(now = () => Date.now()) {
    this.now = now;
    this.news = [
      "Welcome to the stand-in server: every opponent here is scripted.",
      "Tournament week: five games, reward boxes for the top places.",
      "Elections of the main role are open to premium players.",
      "New decor in the wardrobe: doors, lights and objects.",
    ];
    this.mainRole = "sherif";
    this.candidates = [
      { roleName: "doc", numberVotes: 2, arAllPlayerVotes: [{ name: "Vera", mmr: 31 }, { name: "Lev", mmr: 24 }] },
      { roleName: "don", numberVotes: 1, arAllPlayerVotes: [{ name: "Mira", mmr: 19 }] },
      { roleName: "witness", numberVotes: 0, arAllPlayerVotes: [] },
    ];
    this.chat = [
      { name: "Admin", message: "Be kind in the chat.", colorNick: "Admin" },
      { name: "Vera", message: "Good evening, town!", colorNick: GM_COLOUR },
      { name: "Lev", message: "Who is up for a game?", colorNick: BOT_COLOUR },
    ];
    this.chatIndex = 0;
    this.tournamentEnds = this.now() + 95 * 60 * 1000;
  }

  newsPayload() {
    return {
      news1: this.news[0], news2: this.news[1], news3: this.news[2], news4: this.news[3],
      mainRole: this.mainRole, arCandidatesToVote: this.candidates, oldChat: this.chat.slice(-20),
    };
  }

  addChat(line) {
    this.chat.push(line);
    if (this.chat.length > 50) this.chat.shift();
    return line;
  }

  // The next line a scripted player writes in the news chat.
  botChatLine() {
    const bot = BOTS[this.chatIndex % BOTS.length];
    const message = CHAT_LINES[this.chatIndex % CHAT_LINES.length];
    this.chatIndex += 1;
    return this.addChat({ name: bot.name, message, colorNick: bot.mmr > 20 ? GM_COLOUR : BOT_COLOUR });
  }

  // A vote: returns the candidate list, or null for a role that is not a candidate.
  vote(account, roleName) {
    const candidate = this.candidates.find((c) => c.roleName === roleName);
    if (!candidate) return null;
    candidate.numberVotes += 1;
    candidate.arAllPlayerVotes.push({ name: account.nick, mmr: account.mmr });
    return this.candidates;
  }

  topPlayers(account) {
    const me = {
      name: account.nick, mmr: account.mmr,
      mafiaPercent: percent(account.mafiaWin, account.mafiaLoose),
      mirniePercent: percent(account.mirnieWin, account.mirnieLoose),
    };
    return [...BOTS, me].map((p) => ({ ...p, allPercent: Math.trunc((p.mafiaPercent + p.mirniePercent) / 2) }));
  }

  minutesLeft() {
    return Math.max(0, Math.trunc((this.tournamentEnds - this.now()) / 60000));
  }

  // The tournament progress list of a player: games played and games allowed.
  progressOf(account) {
    return [{ number: account.tournamentGames }, { number: 5 }];
  }

  tournament(account) {
    const participants = BOTS.slice(0, 5).map((bot, i) => ({
      place: i + 1, nick: bot.name, numberWin: 4 - i, numberGames: 5, numberWinAll: 40 - 5 * i, numberGamesAll: 60,
    }));
    const mine = {
      place: 0, nick: account.nick, numberWin: account.tournamentWins || 0, numberGames: account.tournamentGames,
      numberWinAll: account.mafiaWin + account.mirnieWin,
      numberGamesAll: account.mafiaWin + account.mirnieWin + account.mafiaLoose + account.mirnieLoose,
    };
    const ends = new Date(this.tournamentEnds);
    return {
      date: ends.toISOString().slice(0, 10), time: ends.toISOString().slice(11, 16), howLong: 120, maxGames: 5,
      mmr: 20, isTournamentStart: true, participants: [...participants, mine], myParticipant: mine,
      timeleft: this.minutesLeft(), tournamentGameShouldPlay: this.progressOf(account),
    };
  }
}

module.exports = { World, BOTS, BOT_COLOUR, GM_COLOUR };
