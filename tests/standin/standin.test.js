// The stand-in server alone: a sign-in with the nickname step, the menu's requests and purchases,
// and whole matches played by a scripted client, checking the wire form of what it is sent.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const { resolveNight, resolveDay, winner } = require("./lib/rules");
const { Match, TIMES, isTraining } = require("./lib/match");

const here = __dirname;
const { io } = require(require.resolve("socket.io-client", {
  paths: [here, path.join(here, "..", "peer"), path.join(here, "..", "..", "bench", "net")],
}));

// Starts the server on a free port with its own state file; resolves to {url, stop, output}.
function startServer(extra = [], pace = "0.004") {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "standin-"));
  const child = spawn(process.execPath, [path.join(here, "server.js"), "--port", "0", "--state", path.join(dir, "state.json"), "--pace", pace, "--seed", "7", ...extra]);
  let output = "";
  return new Promise((resolve, reject) => {
    child.stdout.on("data", (chunk) => {
      output += chunk;
      const m = /standin listening on (127\.0\.0\.1:\d+)/.exec(output);
      if (m) resolve({ url: `http://${m[1]}`, stop: () => child.kill(), output: () => output, dir });
    });
    child.stderr.on("data", (chunk) => (output += chunk));
    child.on("exit", (code) => reject(new Error(`server exited (${code}): ${output}`)));
  });
}

// A client that records every received event and waits for the next one of a name.
function connect(url) {
  const socket = io(url, { transports: ["websocket"], reconnection: false });
  const queue = [];
  const waiting = [];
  socket.onAny((name, payload) => {
    const w = waiting.findIndex((x) => x.names.includes(name));
    if (w >= 0) waiting.splice(w, 1)[0].resolve({ name, payload });
    else queue.push({ name, payload });
  });
  const next = (names, ms = 5000) => {
    names = [].concat(names);
    const i = queue.findIndex((e) => names.includes(e.name));
    if (i >= 0) return Promise.resolve(queue.splice(i, 1)[0]);
    return new Promise((resolve, reject) => {
      const entry = { names, resolve: (e) => (clearTimeout(timer), resolve(e)) };
      const timer = setTimeout(() => {
        waiting.splice(waiting.indexOf(entry), 1);
        reject(new Error(`no ${names.join("/")} within ${ms} ms`));
      }, ms);
      waiting.push(entry);
    });
  };
  return { socket, next, queue, emit: (...a) => socket.emit(...a), close: () => socket.close() };
}

const LOGIN = { version: "1.0", authMethod: "desktopTest", platform: "ANDROID_PLATFORM", email: "", fullName: "", token: "lantern451", isFirstGameEnd: 3 };
const DEKOR = { DekorBack: "1000", DekorDoor: "500", DekorLight: "700" };
const REQUEST = (style) => ({
  mafiaSet_0: "don", mafiaSet_1: "lawyer", mafiaSet_2: "spy", mafiaSet_3: "bodyguard", mafiaSet_4: "putana",
  mirnieSet_0: "sherif", mirnieSet_1: "doc", mirnieSet_2: "vor", mirnieSet_3: "journalist", mirnieSet_4: "witness",
  dekor: DEKOR, style, version: "1.0",
});

const USER_INFO_KEYS = ["isFirstGameEnd", "name", "isIAdmin", "isGameMaster", "voteForRole", "mayChooseRole", "mmr", "money", "diamond", "boxTournament", "isTournamentParticipant", "rolesBuy", "dekorBuy", "smileBuy", "myFriends", "timeTournament", "mafiaWin", "mafiaLoose", "mirnieWin", "mirnieLoose", "isMadeReview", "isCreateNewAccount"];

function hasKeys(object, keys, what) {
  for (const k of keys) assert.ok(object && Object.prototype.hasOwnProperty.call(object, k), `${what} lacks "${k}"`);
}

async function signIn(client, nick) {
  client.emit("login", LOGIN);
  const { payload: login } = await client.next("resultLogin");
  assert.equal(login.err, 0);
  hasKeys(login, ["errorText", "userInfo", "news1", "news2", "news3", "news4", "mainRole", "arCandidatesToVote", "oldChat"], "resultLogin");
  hasKeys(login.userInfo, USER_INFO_KEYS, "userInfo");
  assert.ok(!("newSeasonData" in login.userInfo), "no season change: newSeasonData stays out");
  if (login.userInfo.isCreateNewAccount) {
    client.emit("insertPlayerInfo", { nick, dekor: DEKOR });
    const { payload } = await client.next("resultInsertNick");
    assert.equal(payload.result, 0, payload.errText);
    return payload.userInfo;
  }
  return login.userInfo;
}

// Plays one match as a client would, from "gameStart" to "gameFinish"; returns what it saw.
async function playMatch(client, nick, style) {
  const { payload: room } = await client.next("gameStart");
  hasKeys(room, ["id", "style", "players", "dekorOfPlayer", "dekor", "roomStuff", "allCitizen", "randomLampForAnimate"], "room");
  assert.equal(room.style, style);
  for (const p of room.players) hasKeys(p, ["name", "playerTeam", "isGameMaster"], "room player");
  const me = room.players.find((p) => p.name === nick);
  assert.ok(me, "the player sits in the room");
  const mafia = me.playerTeam === 1;
  const alive = new Map(room.allCitizen.map((c) => [c.number, c.role]));
  const seen = { nights: 0, days: 0, picks: 0 };
  if (style === 2) assert.equal(room.allCitizen.length, 0, "a tournament room is dealt after the pick-and-ban");
  else assert.equal(room.allCitizen.length, 15);
  client.emit("gameLoaded");

  for (;;) {
    const { name, payload } = await client.next(["nowPickPlayer", "nowBanPlayer", "pickFinish", "nightStart", "finishNight", "dayStart", "finishDay", "gameFinish"]);
    if (name === "nowPickPlayer" || name === "nowBanPlayer") {
      hasKeys(payload, ["playerNowPick", "buyRole", "setMafia", "setMirnie", "mafiaBan", "mirnieBan"], name);
      if (payload.playerNowPick !== nick) continue;
      const ban = name === "nowBanPlayer";
      const mySide = mafia ? ["don", "lawyer", "spy", "bodyguard", "putana"] : ["sherif", "doc", "vor", "journalist", "witness"];
      const other = mafia ? ["sherif", "doc", "vor", "journalist", "witness"] : ["don", "lawyer", "spy", "bodyguard", "putana"];
      const taken = [...payload.setMafia.split("/"), ...payload.setMirnie.split("/")];
      const myBan = mafia ? payload.mafiaBan : payload.mirnieBan;
      const role = (ban ? other : mySide).find((r) => !taken.includes(r) && r !== myBan);
      client.emit(ban ? "playerBan" : "playerPick", { role });
      seen.picks += 1;
    } else if (name === "pickFinish") {
      hasKeys(payload, ["room", "setMafia", "setMirnie", "mafiaBan", "mirnieBan"], name);
      assert.equal(payload.room.allCitizen.length, 15);
      assert.equal(payload.setMafia.split("/").length, 4);
      for (const c of payload.room.allCitizen) alive.set(c.number, c.role);
    } else if (name === "nightStart") {
      seen.nights += 1;
      hasKeys(payload, ["actingRole", "isMafiaKillUnstoppable"], name);
      const dead = new Set();
      for (const a of payload.actingRole) {
        hasKeys(a, ["serverName", "disbledTargets", "disbledTargets_2", "disbledTargets_3", "rolesAsTarget"], "acting role");
        for (const d of a.disbledTargets) dead.add(d.number);
      }
      const targets = [...alive.keys()].filter((n) => !dead.has(n));
      const pick = (k) => targets[(seen.nights * 3 + k) % targets.length];
      if (mafia) client.emit("nightAction", { role: "mafiaKill", target1: targets.find((n) => alive.get(n) === "unknown") || pick(0) });
      for (const a of payload.actingRole.slice(0, mafia ? 3 : 3)) {
        const two = a.serverName === "journalist";
        if (a.serverName === "don") client.emit("nightAction", { role: "don" });
        else client.emit("nightAction", two ? { role: a.serverName, target1: pick(1), target2: pick(2) } : { role: a.serverName, target1: pick(1) });
      }
      client.emit("endTurnNight");
    } else if (name === "finishNight") {
      hasKeys(payload, ["arNightDie", "arNightDieRole", "stepsMafia", "stepsMirnie", "newRoleKnow", "allActForAllVision", "newAliveCitizens"], name);
      assert.equal(payload.arNightDie.length, payload.arNightDieRole.length);
      for (const st of [...payload.stepsMafia, ...payload.stepsMirnie]) {
        hasKeys(st, ["actingCitizen", "result", "resultType"], "step");
        assert.ok([1, 2, 3].includes(st.resultType));
      }
      const mine = mafia ? payload.stepsMafia : payload.stepsMirnie;
      assert.ok(mine.length >= 1, "the player's actions come back as steps");
      payload.arNightDie.forEach((d) => alive.delete(d.number));
      for (const k of payload.newRoleKnow) alive.set(k.number, k.role);
    } else if (name === "dayStart") {
      seen.days += 1;
      hasKeys(payload, ["actingRole", "numberActForMafia"], name);
      if (mafia) client.emit("endTurnDay");
      else client.emit("execute", { target: [...alive.keys()].find((n) => alive.get(n) === "unknown") || [...alive.keys()][0] });
    } else if (name === "finishDay") {
      hasKeys(payload, ["arDayDie", "arDayDieRole", "stepsMafia", "targetOfGolos", "isExecuteRedirect"], name);
      hasKeys(payload.isExecuteRedirect, ["to", "from"], "isExecuteRedirect");
      assert.ok(alive.has(payload.targetOfGolos), "the vote names a living citizen");
      payload.arDayDie.forEach((d) => alive.delete(d.number));
    } else if (name === "gameFinish") {
      hasKeys(payload, ["room", "updatePlayer", "enemyLogs", "resultOfEnd"], name);
      hasKeys(payload.updatePlayer, ["mafiaWin", "mafiaLoose", "mirnieWin", "mirnieLoose", "isFirstGameEnd", "plusmmr", "mmr", "plusmoney", "money", "boxes"], "updatePlayer");
      assert.ok([1, 2].includes(payload.resultOfEnd));
      assert.ok(payload.room.allCitizen.every((c) => c.role !== "unknown"), "the final room shows every role");
      for (const log of payload.enemyLogs) assert.ok([0, 3].includes(log.logType) && typeof log.nameLog === "string");
      client.emit("messageAfterEnd", { message: "gg \"all\" \\o/" });
      // The opponent may write too; the player's own line comes back as sent.
      let chat = await client.next("messageCome");
      while (chat.payload.name !== nick) chat = await client.next("messageCome");
      assert.deepEqual(chat.payload, { name: nick, message: "gg \"all\" \\o/", colorNick: "#AAAAAA" });
      client.emit("leaveRoom");
      return { ...seen, mafia, finish: payload };
    }
  }
}

test("sign-in, the menu's requests, purchases and friends", async (t) => {
  const server = await startServer();
  t.after(() => server.stop());
  const client = connect(server.url);
  t.after(() => client.close());

  client.emit("login", LOGIN);
  const { payload: first } = await client.next("resultLogin");
  assert.equal(first.userInfo.isCreateNewAccount, true, "the first sign-in asks for a nickname");
  // Refused nicknames, then a good one.
  for (const nick of ["ab", "has#hash", "Vera"]) {
    client.emit("insertPlayerInfo", { nick, dekor: DEKOR });
    const { payload } = await client.next("resultInsertNick");
    assert.equal(payload.result, 1, nick);
    assert.ok(payload.errText.length > 0);
  }
  client.emit("insertPlayerInfo", JSON.stringify({ nick: "Tester", dekor: DEKOR }));
  const { payload: created } = await client.next("resultInsertNick");
  assert.equal(created.result, 0);
  assert.equal(created.userInfo.name, "Tester");
  assert.equal(created.userInfo.money, 3000);

  client.emit("getTop");
  const { payload: top } = await client.next("resultTop");
  assert.ok(top.arTopPlayers.some((p) => p.name === "Tester"));
  for (const p of top.arTopPlayers) hasKeys(p, ["name", "mmr", "mafiaPercent", "mirniePercent", "allPercent"], "top player");

  client.emit("getTournamentInfo");
  const { payload: info } = await client.next("getTournamentInfoResult");
  hasKeys(info.tournament, ["date", "time", "howLong", "maxGames", "mmr", "isTournamentStart", "participants", "timeleft", "tournamentGameShouldPlay"], "tournament");
  await client.next("tournamentTime");

  // Purchases against the balance: each case is the request, its reply and what the balance becomes.
  const purchases = [
    ["buyRole", { roleName: "prophet" }, "buyRoleResult", 0, 2650],
    ["buyRole", { roleName: "prophet" }, "buyRoleResult", 1, 2650],
    ["buyRole", { roleName: "delator" }, "buyRoleResult", 1, 2650],
    ["buyRole", { roleName: "don" }, "buyRoleResult", 1, 2650],
    ["buyPAbyMoney", undefined, "resultPurchasePA", 1, 2650],
    ["buyDekor", { dekorServerName: "501" }, "buyDekorResult", 0, 2350],
    ["buyDekor", { dekorServerName: "501" }, "buyDekorResult", 1, 2350],
    ["buyDekor", { dekorServerName: "no-such" }, "buyDekorResult", 1, 2350],
  ];
  let money = 3000;
  for (const [event, data, replyName, result, after] of purchases) {
    if (data === undefined) client.emit(event);
    else client.emit(event, data);
    const { payload } = await client.next(replyName);
    assert.equal(payload.result, result, `${event} ${JSON.stringify(data)}`);
    if (result === 0 && payload.obj && typeof payload.obj === "object") money = payload.obj.money;
    assert.equal(money, after, `${event} ${JSON.stringify(data)}`);
    if (result !== 0) assert.equal(typeof (payload.obj ?? payload.text), "string");
  }
  client.emit("openBoxTournament");
  const { payload: box } = await client.next("openBoxTournamentResult");
  assert.equal(box.result, 0);
  assert.equal(box.boxTournament, 0);
  hasKeys(box, ["rewards", "money", "diamond", "smileBuy"], "openBoxTournamentResult");
  client.emit("openBoxTournament");
  assert.notEqual((await client.next("openBoxTournamentResult")).payload.result, 0, "no boxes left");

  // Friends: one writes back, one is added on request, one offers friendship.
  client.emit("newMessageToFriend", { message: "hello", colorNick: "#AAAAAA", target: "Vera", isRead: true });
  const { payload: answer } = await client.next("newMessageToFriend");
  assert.equal(answer.author, "Vera");
  hasKeys(answer, ["message", "colorNick", "isRead"], "friend message");
  client.emit("AddFriend", { nick: "Mira" });
  const { payload: friend } = await client.next("newFriend");
  assert.equal(friend.nick, "Mira");
  hasKeys(friend, ["mmr", "wins", "loose", "isOnline", "arMessages"], "friend record");
  const { payload: online } = await client.next("friendOnlineOffline");
  hasKeys(online, ["nick", "isOnline"], "friendOnlineOffline");
  client.emit("PlayWithFriend", { FriendNick: "Nobody", dataFromClient: REQUEST(2) });
  assert.equal(typeof (await client.next("PlayWithFriendResult")).payload.err, "string");
  client.emit("DeleteFriend", { nick: "Mira" });
  assert.deepEqual((await client.next("deleteFriend")).payload, { nick: "Mira" });

  // The news chat echoes the player's line.
  client.emit("joinChatChannel");
  client.emit("SendMessageNews", { message: "hi all" });
  assert.equal((await client.next("chatMessageCome")).payload.message, "hi all");

  // The account outlives the connection: the next sign-in knows the nickname and the purchase.
  client.close();
  const again = connect(server.url);
  t.after(() => again.close());
  again.emit("login", LOGIN);
  const { payload: back } = await again.next("resultLogin");
  assert.equal(back.userInfo.isCreateNewAccount, false);
  assert.equal(back.userInfo.rolesBuy, "prophet/");
  assert.equal(back.userInfo.money, 2350 + box.rewards.find((r) => r.type === "money").count);
});

test("a search plays whole matches on both sides, then a tournament match with its pick-and-ban", async (t) => {
  const server = await startServer();
  t.after(() => server.stop());
  const client = connect(server.url);
  t.after(() => client.close());
  await signIn(client, "Player");

  const sides = [];
  for (let i = 0; i < 2; i++) {
    client.emit("addSearcher", REQUEST(1));
    assert.equal((await client.next("addSearcherResult")).payload.result, 0);
    const played = await playMatch(client, "Player", 1);
    assert.ok(played.nights >= 1 && played.days >= 1);
    sides.push(played.mafia);
  }
  assert.deepEqual(sides.sort(), [false, true], "the player commands each side once");

  client.emit("addSearcher", REQUEST(2));
  await client.next("addSearcherResult");
  const tournament = await playMatch(client, "Player", 2);
  assert.equal(tournament.picks, 5, "one ban and four picks of the player");
  assert.ok(tournament.finish.updatePlayer.boxes >= 1);
  assert.doesNotMatch(server.output(), /failed:/);
});

test("an account's first three matches are training matches, whose nights and days leave time for the hints", async (t) => {
  const played = (n) => ({ mafiaWin: n, mafiaLoose: 0, mirnieWin: 0, mirnieLoose: 0 });
  assert.deepEqual([0, 1, 2, 3, 7].map((n) => isTraining(played(n))), [true, true, true, false, false]);
  assert.equal(isTraining({ mafiaWin: 1, mafiaLoose: 1, mirnieWin: 0, mirnieLoose: 1 }), false, "every side's games count");

  // The first tick of each phase tells the client how long it lasts.
  const firstTicks = (training) => {
    const sent = [];
    const tickers = [];
    const session = {
      account: { nick: "Learner", rolesBuy: "", isGameMaster: "0" },
      random: () => 0.5, log() {}, cancel() {},
      emit: (name, payload) => sent.push({ name, payload }),
      after: () => ({}),
      every: (ms, fn) => (tickers.push(fn), {}),
    };
    const match = new Match(session, null, { opponent: "Oskar", style: 1, side: "mirnie", training });
    const tick = (phase) => {
      match[phase]();
      tickers.pop()();
      return sent.filter((e) => e.name.endsWith("TimerTic")).pop().payload.time;
    };
    return [tick("night"), tick("day")];
  };
  assert.deepEqual(firstTicks(true), [TIMES.trainingPhase, TIMES.trainingPhase]);
  assert.deepEqual(firstTicks(false), [TIMES.night, TIMES.day]);
  assert.ok(TIMES.trainingPhase >= 2 * TIMES.night, "a training phase leaves the time of a phase for its hints");

  // The server applies it by the account: three training matches, then rating matches.
  const server = await startServer();
  t.after(() => server.stop());
  const client = connect(server.url);
  t.after(() => client.close());
  await signIn(client, "Learner");
  for (let i = 0; i < 4; i++) {
    client.emit("addSearcher", REQUEST(1));
    await client.next("addSearcherResult");
    await playMatch(client, "Learner", 1);
  }
  const matches = server.output().split("\n").filter((line) => /^ {2}match \d+:/.test(line));
  assert.deepEqual(matches.map((line) => line.endsWith(", training")), [true, true, true, false]);
});

test("a friend's requests wait until the menu is shown and the player has stopped tapping", async (t) => {
  // A slower pace than the other tests: the quiet time (400 ms) is twenty times the gap between the
  // player's taps, so a busy machine does not make a gap look like quiet.
  const server = await startServer([], "0.1");
  t.after(() => server.stop());
  const client = connect(server.url);
  t.after(() => client.close());
  await signIn(client, "Newcomer");
  const offered = () => client.queue.some((e) => e.name === "inviteFriendship");
  const wait = (ms) => new Promise((r) => setTimeout(r, ms));

  // The offer is due 2 s after the sign-in; the menu is not shown yet.
  await wait(2500);
  assert.ok(!offered(), "no offer before the menu is shown");
  client.emit("joinChatChannel");
  // The player taps through the menu's panels: each request starts the quiet time again.
  for (let i = 0; i < 30; i++) {
    client.emit("getTop");
    await wait(20);
  }
  assert.ok(!offered(), "no offer while the player taps");
  const { payload } = await client.next("inviteFriendship", 5000);
  assert.equal(typeof payload.nick, "string");
});

test("a second search while one runs is refused", async (t) => {
  const server = await startServer();
  t.after(() => server.stop());
  const client = connect(server.url);
  t.after(() => client.close());
  await signIn(client, "Twice");
  client.emit("addSearcher", REQUEST(1));
  assert.equal((await client.next("addSearcherResult")).payload.result, 0);
  client.emit("addSearcher", REQUEST(1));
  const { payload } = await client.next("addSearcherResult");
  assert.equal(payload.result, 1);
  assert.equal(typeof payload.err, "string");
});

test("night and day rules", () => {
  const table = () => [
    { number: 1, role: "don", alive: true }, { number: 2, role: "putana", alive: true },
    { number: 3, role: "sherif", alive: true }, { number: 4, role: "doc", alive: true },
    { number: 5, role: "mirnie", alive: true }, { number: 6, role: "lawyer", alive: true },
    { number: 7, role: "mirnie", alive: true }, { number: 8, role: "witness", alive: true },
  ];
  const kill = { side: "mafia", role: "mafiaKill", actor: 0, targets: [5] };
  const cases = [
    { what: "the kill takes an unprotected door", actions: [kill], dead: [5] },
    { what: "the doc's door survives the kill", actions: [kill, { side: "mirnie", role: "doc", actor: 4, targets: [5] }], dead: [] },
    { what: "a busy doc protects nobody", actions: [kill, { side: "mirnie", role: "doc", actor: 4, targets: [5] }, { side: "mafia", role: "putana", actor: 2, targets: [4] }], dead: [5], stopped: "doc" },
    { what: "the sheriff finds a mafia door", actions: [{ side: "mirnie", role: "sherif", actor: 3, targets: [1] }], dead: [], townLearns: [1] },
    { what: "the sheriff finds a peaceful door", actions: [{ side: "mirnie", role: "sherif", actor: 3, targets: [5] }], dead: [], townLearns: [] },
  ];
  for (const c of cases) {
    const citizens = table();
    const { deaths, reveal, steps } = resolveNight(citizens, c.actions);
    assert.deepEqual(deaths.map((d) => d.number), c.dead, c.what);
    assert.equal(steps.mafia.length + steps.mirnie.length, c.actions.length, c.what);
    if (c.stopped) assert.equal([...steps.mafia, ...steps.mirnie].find((s) => s.actingCitizen === c.stopped).resultType, 2, c.what);
    if (c.townLearns) assert.deepEqual(reveal.mirnie.map((r) => r.number), c.townLearns, c.what);
  }
  const citizens = table();
  assert.deepEqual(resolveDay(citizens, 1, []).executed.map((c) => c.number), [1]);
  assert.deepEqual(resolveDay(citizens, 1, [{ side: "mafia", role: "lawyer", actor: 6, targets: [1] }]).executed, []);
  assert.equal(winner(citizens), 0);
  for (const c of citizens) if (["don", "putana", "lawyer"].includes(c.role)) c.alive = false;
  assert.equal(winner(citizens), 2);
  const mafiaAhead = table();
  for (const n of [3, 4, 5]) mafiaAhead.find((c) => c.number === n).alive = false;
  assert.equal(winner(mafiaAhead), 1);
});
