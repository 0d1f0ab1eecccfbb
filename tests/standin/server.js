#!/usr/bin/env node
// A local stand-in for the game server, for trying the client: signs the desktop test account
// and guests in, serves the menu with made-up data, keeps a balance for purchases, has scripted
// friends, and plays whole matches against a scripted opponent. Not a game server.
//   node server.js [--port N] [--state FILE] [--assets DIR] [--pace F] [--seed N] [--quiet] [--exit-on-eof]
// Prints "standin listening on 127.0.0.1:PORT" once it accepts connections.
"use strict";

const http = require("http");
const path = require("path");

const { Server } = require(require.resolve("socket.io", { paths: [__dirname, path.join(__dirname, "..", "peer")] }));
const { Accounts, userInfo } = require("./lib/profile");
const { World } = require("./lib/menu");
const shop = require("./lib/shop");
const { loadDecorPrices } = require("./lib/catalogue");
const { Friends } = require("./lib/friends");
const { Match, TIMES, isTraining } = require("./lib/match");

function parseArgs(argv) {
  const opts = { port: 0, state: "", assets: path.join(__dirname, "..", "..", "assets"), pace: 1, seed: Date.now() % 2147483647, quiet: false, exitOnEof: false };
  for (let i = 0; i < argv.length; i++) {
    const value = () => {
      if (i + 1 >= argv.length) fail(`missing value after ${argv[i]}`);
      return argv[++i];
    };
    switch (argv[i]) {
      case "--port": opts.port = Number(value()); break;
      case "--state": opts.state = value(); break;
      case "--assets": opts.assets = value(); break;
      case "--pace": opts.pace = Number(value()); break;
      case "--seed": opts.seed = Number(value()); break;
      case "--quiet": opts.quiet = true; break;
      case "--exit-on-eof": opts.exitOnEof = true; break;
      default: fail(`unknown option ${argv[i]}`);
    }
  }
  if (!Number.isInteger(opts.port) || opts.port < 0 || opts.port > 65535) fail("--port takes 0 to 65535");
  if (!(opts.pace > 0)) fail("--pace takes a positive number");
  return opts;
}

function fail(message) {
  process.stderr.write(`standin: ${message}\n`);
  process.exit(2);
}

// A small seeded random source, so a test can replay a match.
function randomSource(seed) {
  let x = seed >>> 0 || 1;
  return () => {
    x ^= x << 13; x >>>= 0;
    x ^= x >> 17;
    x ^= x << 5; x >>>= 0;
    return x / 4294967296;
  };
}

// How long the stand-in waits between its own moves, in milliseconds at pace 1.
// A friend's request (a dialog on the player's screen) waits for `settle` of quiet in the menu.
const WAITS = { settle: 4000, searchFound: 3000, duelInvite: 6000, duelAccept: 2000, chatLine: 40000, friendToggle: 45000, friendWrites: 5000, friendAnswers: 3000, friendshipOffer: 20000, friendGameOffer: 90000 };

const opts = parseArgs(process.argv.slice(2));
const random = randomSource(opts.seed);
const accounts = new Accounts(opts.state);
const world = new World();
const decorPrices = loadDecorPrices(opts.assets);
let matchCount = 0;

function log(line) {
  if (!opts.quiet) process.stdout.write(line + "\n");
}

// Payloads arrive as objects; a client that sends JSON text gets it parsed.
function payloadOf(args) {
  const data = args[0];
  if (typeof data !== "string") return data === undefined ? null : data;
  try {
    return JSON.parse(data);
  } catch {
    return null;
  }
}

function connection(socket) {
  const timers = new Set();
  const scaled = (ms) => Math.max(1, Math.round(ms * opts.pace));
  const session = {
    account: null,
    match: null,
    searching: null,
    random,
    log: (line) => log(`  ${line}`),
    emit(name, payload) {
      log(`-> ${name}`);
      if (payload === undefined) socket.emit(name);
      else socket.emit(name, payload);
    },
    after(ms, fn) {
      const t = setTimeout(() => {
        timers.delete(t);
        fn();
      }, scaled(ms));
      timers.add(t);
      return t;
    },
    every(ms, fn) {
      const t = setInterval(fn, scaled(ms));
      timers.add(t);
      return t;
    },
    cancel(t) {
      clearTimeout(t);
      clearInterval(t);
      timers.delete(t);
    },
    save: () => accounts.save(),
    busy: () => !!(session.match && !session.match.finished && session.match.phase !== "finished") || !!session.searching,
    lastHeard: Date.now(),
    // The menu is shown (its chat joined), no search, duel list or match is under way, and the
    // player has sent nothing for a while: a dialog now takes no tap meant for something else.
    settled: () => !!session.joinedChat && !session.busy() && !session.duelRequest && Date.now() - session.lastHeard >= scaled(WAITS.settle),
    // Runs fn at the first settled moment, looking twice a second.
    whenSettled(fn) {
      const t = session.every(500, () => {
        if (!session.settled()) return;
        session.cancel(t);
        fn();
      });
    },
    startMatch(request, { opponent, style }) {
      if (session.busy()) return session.log("a match or a search is already under way");
      if (session.match) session.match.leave();
      matchCount += 1;
      const side = matchCount % 2 === 1 ? "mirnie" : "mafia";
      const training = isTraining(session.account);
      log(`  match ${matchCount}: ${session.account.nick} (${side}) against ${opponent}, style ${style}${training ? ", training" : ""}`);
      session.match = new Match(session, request, { opponent, style, side, training, onEnd: () => accounts.save() });
      session.match.start();
    },
  };
  const friends = new Friends(session, WAITS);
  const world_ = world;

  const handlers = {
    login(p) {
      const signed = accounts.signIn(p || {});
      if (signed.error) return session.emit("resultLogin", { err: 1, errorText: signed.error });
      session.account = signed.account;
      for (const f of session.account.friends) f.isOnline = f.nick === "Vera";
      session.emit("resultLogin", { err: 0, errorText: "", userInfo: userInfo(session.account, world_), ...world_.newsPayload() });
      friends.start();
      session.every(WAITS.chatLine, () => session.joinedChat && session.emit("chatMessageCome", world_.botChatLine()));
    },
    insertPlayerInfo(p) {
      const error = accounts.setNick(session.account, p && p.nick, p && p.dekor);
      if (error) return session.emit("resultInsertNick", { result: 1, errText: error });
      session.emit("resultInsertNick", { result: 0, userInfo: userInfo(session.account, world_) });
    },
    joinChatChannel() { session.joinedChat = true; },
    leaveChatChannel() { session.joinedChat = false; },
    getNews() { session.emit("newsCome", world_.newsPayload()); },
    SendMessageNews(p) {
      const message = p && typeof p.message === "string" ? p.message.slice(0, 300) : "";
      if (!message) return;
      session.emit("chatMessageCome", world_.addChat({ name: session.account.nick, message, colorNick: session.account.isGameMaster !== "0" ? "#FFBE00" : "#AAAAAA" }));
    },
    voteForRole(p) {
      const a = session.account;
      if (a.isGameMaster === "0" || !a.mayChooseRole) return session.log("voteForRole: this player may not vote");
      const candidates = world_.vote(a, p && p.role);
      if (!candidates) return session.log(`voteForRole: "${p && p.role}" is not a candidate`);
      a.voteForRole = p.role;
      a.mayChooseRole = false;
      accounts.save();
      session.emit("newVoteForRole", { name: a.nick, role: p.role, arCandidates: candidates });
    },
    getTop() { session.emit("resultTop", { arTopPlayers: world_.topPlayers(session.account) }); },
    getTournamentInfo() {
      session.emit("getTournamentInfoResult", { tournament: world_.tournament(session.account) });
      session.emit("tournamentTime", { tournamentGameShouldPlay: world_.progressOf(session.account), timeleft: world_.minutesLeft() });
    },
    openBoxTournament() { reply("openBoxTournamentResult", shop.openBox(session.account, random)); },
    buyRole(p) { reply("buyRoleResult", shop.buyRole(session.account, p && p.roleName)); },
    buyPAbyMoney() { reply("resultPurchasePA", shop.buyPremium(session.account)); },
    buyDekor(p) { reply("buyDekorResult", shop.buyDekor(session.account, decorPrices, p && p.dekorServerName)); },
    deleteAccount() {
      accounts.remove(session.account);
      socket.disconnect(true);
    },
    reviewMade() { session.account.isMadeReview = 1; accounts.save(); },
    ResetOrStayStat(p) {
      if (p && p.isReset === true) Object.assign(session.account, { mafiaWin: 0, mafiaLoose: 0, mirnieWin: 0, mirnieLoose: 0 });
      accounts.save();
    },

    addSearcher(request) {
      if (session.busy()) return session.emit("addSearcherResult", { result: 1, err: "You are already searching or playing" });
      session.emit("addSearcherResult", { result: 0, err: "" });
      const style = request && Number(request.style) === 2 ? 2 : 1;
      const opponent = ["Oskar", "Nadia", "Boris", "Mira"][matchCount % 4];
      session.searching = session.after(WAITS.searchFound, () => {
        session.searching = null;
        session.startMatch(request, { opponent, style });
      });
    },
    removeSearcher() {
      if (session.searching) session.cancel(session.searching);
      session.searching = null;
    },
    enterfindPlayerToDuel(request) {
      session.duelRequest = request;
      session.emit("playersInFindCome", { playersInFindCome: [{ name: "Lev", mmr: 24, percent: 56 }, { name: "Nadia", mmr: 9, percent: 47 }, { name: session.account.nick, mmr: session.account.mmr, percent: 50 }] });
      session.duelInvite = session.after(WAITS.duelInvite, () => session.emit("recieveInvite", { name: "Nadia" }));
    },
    exitfindPlayerToDuel() {
      if (session.duelInvite) session.cancel(session.duelInvite);
      session.duelRequest = null;
    },
    sendInviteToPlayer(p) {
      const name = p && p.name;
      if (name !== "Lev" && name !== "Nadia") return session.log(`sendInviteToPlayer: ${name} is not looking for a duel`);
      session.after(WAITS.duelAccept, () => session.startMatch(session.duelRequest, { opponent: name, style: 0 }));
    },
    acceptInvite(p) {
      if (!p || p.name !== "Nadia") return session.log("acceptInvite: nobody invited this player");
      session.startMatch(session.duelRequest, { opponent: "Nadia", style: 0 });
    },
    declineInvite() {},

    AddFriend: (p) => friends.addFriend(p),
    AcceptFriendship: (p) => friends.acceptFriendship(p),
    DeleteFriend: (p) => friends.deleteFriend(p),
    ReadMessage: (p) => friends.readMessages(p),
    newMessageToFriend: (p) => friends.message(p),
    PlayWithFriend: (p) => friends.playWithFriend(p),
    FriendSolutionTOPlay: (p) => friends.friendSolution(p),

    gameLoaded: () => match() && match().loaded(),
    playerPick: (p) => match() && match().playerChoice(false, p),
    playerBan: (p) => match() && match().playerChoice(true, p),
    nightAction: (p) => match() && match().nightAction(p),
    dayAction: (p) => match() && match().dayAction(p),
    execute: (p) => match() && match().execute(p),
    endTurnNight: () => match() && match().endTurn("night"),
    endTurnDay: () => match() && match().endTurn("day"),
    sendSmile: (p) => match() && match().smile(p),
    messageAfterEnd: (p) => match() && match().chat(p),
    leaveRoom() {
      if (session.match) session.match.leave();
    },
  };

  function match() {
    if (!session.match) session.log("no match is under way");
    return session.match;
  }

  function reply(name, payload) {
    accounts.save();
    session.emit(name, payload);
  }

  socket.onAny((name, ...args) => {
    const handler = handlers[name];
    session.lastHeard = Date.now();
    log(`<- ${name}`);
    if (!handler) return session.log(`no rule for "${name}"`);
    if (name !== "login" && !session.account) return session.log(`"${name}" before the sign-in`);
    try {
      handler(payloadOf(args));
    } catch (e) {
      session.log(`"${name}" failed: ${e.stack || e}`);
    }
  });

  socket.on("disconnect", () => {
    if (session.match) session.match.leave();
    for (const t of timers) {
      clearTimeout(t);
      clearInterval(t);
    }
    timers.clear();
    log("client left");
  });
}

const server = http.createServer();
const io = new Server(server, { cors: { origin: "*" } });
io.on("connection", connection);
server.listen(opts.port, "127.0.0.1", () => {
  process.stdout.write(`standin listening on 127.0.0.1:${server.address().port}\n`);
});
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => process.exit(0));
// A test that starts the server holds its input open; the server ends with it, even when the test crashes.
if (opts.exitOnEof) {
  process.stdin.on("end", () => process.exit(0));
  process.stdin.resume();
}
module.exports = { TIMES };
