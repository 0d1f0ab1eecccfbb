// One match against a scripted opponent: the room, the pick-and-ban of tournament rooms, nights
// and days with their timer ticks, the player's actions, the opponent's turns, smiles, chat and
// the finish with its end screens' record. The rules themselves are in rules.js.
"use strict";

const { role: roleOf, DEFAULT_TEAM, ROLES, ownedRoles } = require("./catalogue");
const { resolveNight, resolveDay, winner, isMafiaRole, label } = require("./rules");

const OTHER = { mafia: "mirnie", mirnie: "mafia" };
const TEAM_ROLES = { mafia: [], mirnie: [] };
for (const [name, [side]] of Object.entries(ROLES)) if (name !== "mafiaKill" && name !== "mirnie") TEAM_ROLES[side].push(name);

// Waits in milliseconds, phases and pick turns in seconds. A training match's nights and days take
// `trainingPhase`: its hints wait for the player's taps while the phase runs.
const TIMES = { start: 7500, pickTurn: 15, night: 40, day: 40, trainingPhase: 100, afterNight: 7000, afterDay: 7000, afterPick: 8500, loadWait: 20000, beforeFinish: 3000 };

// The first matches of an account are its training games, as the game counts them.
const TRAINING_GAMES = 3;
function isTraining(account) {
  const played = ["mafiaWin", "mafiaLoose", "mirnieWin", "mirnieLoose"].reduce((n, k) => n + (Number(account[k]) || 0), 0);
  return played < TRAINING_GAMES;
}

class Match {
  // session: {emit, after, every, cancel, random, log, account}; request: the start-game request.
  constructor(session, request, { opponent, style, side, training, onEnd }) {
    this.s = session;
    this.me = session.account.nick;
    this.opponent = opponent;
    this.style = style;
    this.mySide = side;
    this.training = !!training;
    this.botSide = OTHER[side];
    this.onEnd = onEnd || (() => {});
    this.dekor = request && request.dekor && typeof request.dekor === "object" ? request.dekor : { DekorBack: "1000", DekorDoor: "500", DekorLight: "700" };
    this.id = `standin-${Date.now().toString(36)}`;
    this.citizens = [];
    this.phase = "loading";
    this.numberNights = 0;
    this.numberDays = 0;
    this.enemyLogs = [];
    this.timers = [];
    this.finished = false;
    this.teams = { mafia: [], mirnie: [] };
    this.teams[this.mySide] = this.requestedTeam(request, this.mySide);
    this.teams[this.botSide] = DEFAULT_TEAM[this.botSide].slice();
    if (this.style !== 2) this.seat();
  }

  // ---- the room --------------------------------------------------------------------------------

  requestedTeam(request, side) {
    const owned = ownedRoles(this.s.account.rolesBuy);
    const team = [];
    for (let i = 0; request && request[`${side}Set_${i}`] !== undefined; i++) {
      const name = request[`${side}Set_${i}`];
      const r = roleOf(name);
      if (r && r.side === side && owned.includes(name) && !team.includes(name) && name !== "mafiaKill" && name !== "mirnie") team.push(name);
    }
    return team.length === 5 ? team : DEFAULT_TEAM[side].slice();
  }

  seat() {
    const roles = [...this.teams.mafia, ...this.teams.mirnie];
    while (roles.length < 15) roles.push("mirnie");
    const numbers = Array.from({ length: 15 }, (_, i) => i + 1);
    for (let i = numbers.length - 1; i > 0; i--) {
      const j = Math.floor(this.s.random() * (i + 1));
      [numbers[i], numbers[j]] = [numbers[j], numbers[i]];
    }
    this.citizens = roles.map((role, i) => ({ number: numbers[i], role, alive: true, known: { mafia: false, mirnie: false } }));
    this.citizens.sort((a, b) => a.number - b.number);
    for (const c of this.citizens) {
      if (isMafiaRole(c.role)) c.known.mafia = true;
      else if (c.role !== "mirnie") c.known.mirnie = true;
    }
    this.roomStuff = roles;
  }

  room(final = false) {
    return {
      id: this.id,
      style: this.style,
      players: [
        { name: this.me, playerTeam: this.mySide === "mafia" ? 1 : 0, isGameMaster: this.s.account.isGameMaster !== "0" },
        { name: this.opponent, playerTeam: this.botSide === "mafia" ? 1 : 0, isGameMaster: false },
      ],
      dekorOfPlayer: this.me,
      dekor: this.dekor,
      roomStuff: this.citizens.length ? this.roomStuff : [],
      allCitizen: this.citizens.map((c) => ({ number: c.number, role: final || c.known[this.mySide] ? c.role : "unknown" })),
      randomLampForAnimate: -1,
    };
  }

  // ---- timing ------------------------------------------------------------------------------------

  after(ms, fn) {
    const t = this.s.after(ms, () => !this.finished && fn());
    this.timers.push(t);
    return t;
  }

  stopTimers() {
    for (const t of this.timers) this.s.cancel(t);
    this.timers = [];
  }

  // Counts a phase down once a second from `seconds`; `done()` ends it early.
  countdown(event, seconds, onEnd) {
    let time = seconds;
    let ended = false;
    const end = () => {
      if (ended) return;
      ended = true;
      this.s.cancel(ticker);
      onEnd();
    };
    const ticker = this.s.every(1000, () => {
      if (this.finished || ended) return this.s.cancel(ticker);
      this.s.emit(event, { time });
      time -= 1;
      if (time < 0) end();
    });
    this.timers.push(ticker);
    return end;
  }

  // ---- start ---------------------------------------------------------------------------------------

  start() {
    this.s.emit("gameStart", this.room());
    this.loadTimer = this.after(TIMES.loadWait, () => this.loaded());
  }

  loaded() {
    if (this.phase !== "loading") return;
    this.s.cancel(this.loadTimer);
    this.phase = "starting";
    if (this.style === 2) this.startPick();
    else this.after(TIMES.start, () => this.night());
  }

  // ---- pick-and-ban --------------------------------------------------------------------------------

  startPick() {
    this.teams = { mafia: [], mirnie: [] };
    this.bans = { mafia: "", mirnie: "" };
    const turns = [{ who: "me", ban: true }, { who: "bot", ban: true }];
    for (let i = 0; i < 4; i++) turns.push({ who: "me", ban: false }, { who: "bot", ban: false });
    this.turns = turns;
    this.phase = "pick";
    this.nextTurn();
  }

  pickState() {
    return { setMafia: this.teams.mafia.join("/"), setMirnie: this.teams.mirnie.join("/"), mafiaBan: this.bans.mafia, mirnieBan: this.bans.mirnie };
  }

  // The roles a turn may choose: a pick takes an own-side role not picked and not banned; a ban
  // takes a role of the other side not picked yet.
  candidates(who, ban) {
    const side = who === "me" ? this.mySide : this.botSide;
    const target = ban ? OTHER[side] : side;
    const owned = who === "me" ? ownedRoles(this.s.account.rolesBuy) : TEAM_ROLES[side];
    const pool = ban ? TEAM_ROLES[target] : owned;
    return [...new Set(pool)].filter((n) => roleOf(n).side === target && !this.teams[target].includes(n) && (ban || this.bans[side] !== n));
  }

  nextTurn() {
    const turn = this.turns.shift();
    if (!turn) return this.pickFinish();
    this.turn = turn;
    const name = turn.who === "me" ? this.me : this.opponent;
    const bought = String(this.s.account.rolesBuy || "").split("/").filter(Boolean).join("/");
    this.s.emit(turn.ban ? "nowBanPlayer" : "nowPickPlayer", { playerNowPick: name, buyRole: turn.who === "me" ? bought : "", ...this.pickState() });
    if (turn.who === "bot") {
      this.after(1500, () => {
        const options = this.candidates("bot", turn.ban);
        const choice = turn.ban ? options.find((n) => DEFAULT_TEAM[this.mySide].includes(n)) || options[0] : DEFAULT_TEAM[this.botSide].find((n) => options.includes(n)) || options[0];
        this.choose(turn, choice);
      });
    } else {
      turn.end = this.countdown("pickTimerTic", TIMES.pickTurn, () => {
        if (this.turn === turn) this.choose(turn, this.candidates("me", turn.ban)[0]);
      });
    }
  }

  choose(turn, name) {
    if (this.turn !== turn) return;
    this.turn = null;
    if (turn.end) turn.end = (turn.end(), null);
    const side = turn.who === "me" ? this.mySide : this.botSide;
    if (name) {
      if (turn.ban) this.bans[OTHER[side]] = name;
      else this.teams[side].push(name);
    }
    this.nextTurn();
  }

  playerChoice(ban, payload) {
    const turn = this.turn;
    if (!turn || turn.who !== "me" || turn.ban !== ban) return this.s.log(`ignored ${ban ? "playerBan" : "playerPick"}: not the player's turn`);
    const name = payload && payload.role;
    if (!this.candidates("me", ban).includes(name)) return this.s.log(`ignored ${ban ? "playerBan" : "playerPick"} of "${name}"`);
    this.choose(turn, name);
  }

  pickFinish() {
    this.seat();
    this.phase = "starting";
    this.s.emit("pickFinish", { room: this.room(), ...this.pickState() });
    this.after(TIMES.afterPick, () => this.night());
  }

  // ---- the night -----------------------------------------------------------------------------------

  alive() {
    return this.citizens.filter((c) => c.alive);
  }

  deadRecords() {
    return this.citizens.filter((c) => !c.alive).map((c) => ({ number: c.number }));
  }

  teamCitizens(side) {
    return this.alive().filter((c) => c.role !== "mirnie" && roleOf(c.role).side === side);
  }

  actingRecord(citizen, side) {
    const r = roleOf(citizen.role);
    const dead = this.deadRecords();
    return {
      serverName: citizen.role,
      disbledTargets: dead,
      disbledTargets_2: dead,
      disbledTargets_3: dead,
      rolesAsTarget: r.onDoor ? [] : this.teamCitizens(OTHER[side]).map((c) => ({ serverName: c.role })),
    };
  }

  night() {
    this.numberNights += 1;
    this.phase = "night";
    this.actions = [];
    this.myActed = new Set();
    this.myDone = false;
    this.myAllowed = this.mySide === "mafia" ? 4 : 3;
    this.acting = this.teamCitizens(this.mySide).map((c) => this.actingRecord(c, this.mySide));
    this.s.emit("nightStart", { actingRole: this.acting, isMafiaKillUnstoppable: false });
    if (this.mySide === "mirnie" && this.acting.length === 0) this.myDone = true;
    this.botNight();
    if (this.numberNights === 1 || this.s.random() < 0.3) this.after(4000, () => this.botSmile());
    this.endPhase = this.countdown("nightTimerTic", this.training ? TIMES.trainingPhase : TIMES.night, () => this.finishNight());
  }

  botNight() {
    const side = this.botSide;
    const roles = this.teamCitizens(side);
    const targetsFor = (r, c) => {
      const others = this.alive().filter((o) => o !== c && !(o.known[side] && roleOf(o.role).side === side && r.name !== "doc" && r.name !== "bodyguard"));
      const picks = [];
      for (let i = 0; i < r.targets && others.length; i++) picks.push(others.splice(Math.floor(this.s.random() * others.length), 1)[0].number);
      return picks;
    };
    const chosen = roles.sort(() => this.s.random() - 0.5).slice(0, 3);
    if (side === "mafia") {
      const victims = this.alive().filter((c) => !isMafiaRole(c.role));
      const known = victims.filter((c) => c.known.mafia);
      const pool = known.length ? known : victims;
      if (pool.length) this.actions.push({ side, role: "mafiaKill", actor: 0, targets: [pool[Math.floor(this.s.random() * pool.length)].number] });
    }
    for (const c of chosen) {
      const r = roleOf(c.role);
      const action = { side, role: c.role, actor: c.number, targets: r.onDoor ? targetsFor(r, c) : [] };
      if (!r.onDoor) {
        const rolesOfOther = this.teamCitizens(OTHER[side]);
        if (rolesOfOther.length) action.targetRole = rolesOfOther[0].role;
      }
      this.actions.push(action);
    }
    this.botLog(this.numberNights, "night");
  }

  // An action of the player, by night or (for the mafia) by day. Returns the action or null.
  playerAction(payload, dayMode) {
    const name = payload && payload.role;
    if (typeof name !== "string") return this.s.log("ignored an action without its role"), null;
    if (this.myActed.has(name) || this.myActed.size >= this.myAllowed || this.myDone) return this.s.log(`ignored a second action of ${name}`), null;
    const isKill = name === "mafiaKill" && this.mySide === "mafia" && !dayMode;
    const record = this.acting.find((a) => a.serverName === name);
    if (!isKill && !record) return this.s.log(`ignored an action of ${name}, which may not act now`), null;
    const r = roleOf(name);
    const targets = [];
    let targetRole;
    if (r.onDoor) {
      for (let i = 1; i <= r.targets; i++) {
        const n = Math.trunc(Number(payload[`target${i}`]));
        const c = this.citizens.find((x) => x.number === n);
        if (!c || !c.alive || targets.includes(n)) return this.s.log(`ignored ${name}: target${i} is not a living citizen`), null;
        targets.push(n);
      }
    } else {
      targetRole = payload.target1;
      if (!record.rolesAsTarget.some((t) => t.serverName === targetRole)) return this.s.log(`ignored ${name}: bad target role`), null;
    }
    const actor = isKill ? 0 : (this.teamCitizens(this.mySide).find((c) => c.role === name) || {}).number || 0;
    const action = { side: this.mySide, role: name, actor, targets, targetRole };
    this.myActed.add(name);
    if (this.myActed.size >= this.myAllowed || (!dayMode && this.myActed.size >= this.acting.length + (this.mySide === "mafia" ? 1 : 0))) this.myDone = true;
    return action;
  }

  nightAction(payload) {
    if (this.phase !== "night") return this.s.log("ignored nightAction outside the night");
    const action = this.playerAction(payload, false);
    if (!action) return;
    this.actions.push(action);
    if (this.myDone) this.after(800, () => this.endPhase && this.phase === "night" && this.endPhase());
  }

  endTurn(phase) {
    if (this.phase !== phase) return this.s.log(`ignored endTurn of the ${phase} outside it`);
    this.myDone = true;
    this.after(800, () => this.phase === phase && this.endPhase());
  }

  finishNight() {
    if (this.phase !== "night") return;
    this.phase = "afterNight";
    const { deaths, reveal, steps } = resolveNight(this.citizens, this.actions);
    const newRoleKnow = [];
    for (const side of ["mafia", "mirnie"])
      for (const c of reveal[side]) {
        if (side === this.mySide && !c.known[side]) newRoleKnow.push({ number: c.number, role: c.role });
        c.known[side] = true;
      }
    for (const c of deaths) {
      c.alive = false;
      c.known.mafia = c.known.mirnie = true;
    }
    const marks = this.actions.filter((a) => a.role === "mafiaKill" && a.targets[0]).map((a) => ({ target: a.targets[0], role: "mafiaKill" }));
    this.s.emit("finishNight", {
      arNightDie: deaths.map((c) => ({ number: c.number })),
      arNightDieRole: deaths.map((c) => ({ role: c.role })),
      stepsMafia: steps.mafia,
      stepsMirnie: steps.mirnie,
      newRoleKnow,
      allActForAllVision: marks,
      newAliveCitizens: [],
    });
    this.botSteps(steps[this.botSide]);
    if (!this.finishIfWon()) this.after(TIMES.afterNight, () => this.day());
  }

  // ---- the day -------------------------------------------------------------------------------------

  day() {
    this.numberDays += 1;
    this.phase = "day";
    this.myActed = new Set();
    this.myDone = false;
    this.vote = 0;
    this.dayActions = [];
    this.myAllowed = this.mySide === "mafia" ? 1 : 0;
    const lawyer = this.mySide === "mafia" ? this.teamCitizens("mafia").filter((c) => c.role === "lawyer") : [];
    this.acting = lawyer.map((c) => this.actingRecord(c, "mafia"));
    this.s.emit("dayStart", { actingRole: this.acting, numberActForMafia: 1 });
    this.botDay();
    this.endPhase = this.countdown("dayTimerTic", this.training ? TIMES.trainingPhase : TIMES.day, () => this.finishDay());
  }

  botDay() {
    this.botLog(this.numberDays, "day");
    if (this.botSide === "mafia") {
      const lawyer = this.teamCitizens("mafia").find((c) => c.role === "lawyer");
      const mafia = this.alive().filter((c) => isMafiaRole(c.role));
      const exposed = mafia.filter((c) => c.known.mirnie);
      const pool = exposed.length ? exposed : mafia;
      if (lawyer && pool.length) this.dayActions.push({ side: "mafia", role: "lawyer", actor: lawyer.number, targets: [pool[Math.floor(this.s.random() * pool.length)].number] });
    } else {
      this.vote = this.townChoice();
    }
  }

  // The town's guess: a citizen it knows to be mafia, else anyone it does not know to be its own.
  townChoice() {
    const suspects = this.alive().filter((c) => c.known.mirnie && isMafiaRole(c.role));
    const pool = suspects.length ? suspects : this.alive().filter((c) => !(c.known.mirnie && !isMafiaRole(c.role)));
    return pool.length ? pool[Math.floor(this.s.random() * pool.length)].number : 0;
  }

  dayAction(payload) {
    if (this.phase !== "day" || this.mySide !== "mafia") return this.s.log("ignored dayAction: only the mafia acts by day");
    const action = this.playerAction(payload, true);
    if (!action) return;
    this.dayActions.push(action);
    if (this.myDone) this.after(800, () => this.phase === "day" && this.endPhase());
  }

  execute(payload) {
    if (this.phase !== "day" || this.mySide !== "mirnie" || this.myDone) return this.s.log("ignored execute: not the town's vote now");
    const n = Math.trunc(Number(payload && payload.target));
    const c = this.citizens.find((x) => x.number === n);
    if (!c || !c.alive) return this.s.log(`ignored execute of ${n}: not a living citizen`);
    this.vote = n;
    this.myDone = true;
    this.after(800, () => this.phase === "day" && this.endPhase());
  }

  finishDay() {
    if (this.phase !== "day") return;
    this.phase = "afterDay";
    // Without the player's vote the town still votes.
    if (!this.vote) this.vote = this.townChoice();
    const { executed, stepsMafia } = resolveDay(this.citizens, this.vote, this.dayActions);
    for (const c of executed) {
      c.alive = false;
      c.known.mafia = c.known.mirnie = true;
    }
    this.s.emit("finishDay", {
      arDayDie: executed.map((c) => ({ number: c.number })),
      arDayDieRole: executed.map((c) => ({ role: c.role })),
      stepsMafia,
      targetOfGolos: this.vote,
      isExecuteRedirect: { to: 0, from: 0 },
    });
    if (this.botSide === "mafia") this.botSteps(stepsMafia);
    if (!this.finishIfWon()) this.after(TIMES.afterDay, () => this.night());
  }

  // ---- the opponent's log, smiles and chat -----------------------------------------------------------

  botLog(number, phase) {
    this.enemyLogs.push({ logType: 0, nameLog: `${number} ${phase}` });
  }

  botSteps(steps) {
    for (const st of steps) this.enemyLogs.push({ logType: 3, nameLog: "", actingCitizen: st.actingCitizen, result: st.result, resultType: st.resultType });
  }

  botSmile() {
    this.s.emit("smileCome", { indexOfSmile: Math.floor(this.s.random() * 6), name: this.opponent });
  }

  smile(payload) {
    const index = Math.trunc(Number(payload && payload.indexOfSmile));
    if (!Number.isFinite(index) || index < 0) return this.s.log("ignored a smile without its number");
    this.s.emit("smileCome", { indexOfSmile: index, name: this.me });
    if (this.s.random() < 0.5) this.after(1500, () => this.botSmile());
  }

  chat(payload) {
    const message = payload && typeof payload.message === "string" ? payload.message.slice(0, 200) : "";
    if (!message) return;
    this.s.emit("messageCome", { name: this.me, message, colorNick: this.s.account.isGameMaster !== "0" ? "#FFBE00" : "#AAAAAA" });
    this.afterEnd(2000, () => this.s.emit("messageCome", { name: this.opponent, message: "gg, one more?", colorNick: "#AAAAAA" }));
  }

  afterEnd(ms, fn) {
    this.timers.push(this.s.after(ms, fn));
  }

  // ---- the finish -------------------------------------------------------------------------------------

  finishIfWon() {
    const result = winner(this.citizens);
    if (!result) return false;
    this.after(TIMES.beforeFinish, () => this.finish(result));
    return true;
  }

  finish(resultOfEnd) {
    const a = this.s.account;
    const won = (resultOfEnd === 1) === (this.mySide === "mafia");
    if (this.mySide === "mafia") won ? a.mafiaWin++ : a.mafiaLoose++;
    else won ? a.mirnieWin++ : a.mirnieLoose++;
    const plusmmr = won ? 1 : a.mmr > 0 ? -1 : 0;
    a.mmr += plusmmr;
    const plusmoney = won ? 150 : 50;
    a.money += plusmoney;
    if (this.style === 2) {
      a.tournamentGames += 1;
      if (won) {
        a.tournamentWins = (a.tournamentWins || 0) + 1;
        a.boxTournament += 1;
      }
    }
    const updatePlayer = {
      mafiaWin: a.mafiaWin, mafiaLoose: a.mafiaLoose, mirnieWin: a.mirnieWin, mirnieLoose: a.mirnieLoose,
      isFirstGameEnd: 0, plusmmr, mmr: a.mmr, plusmoney, money: a.money, boxes: a.boxTournament,
    };
    const friend = a.friends.find((f) => f.nick === this.opponent);
    if (friend) {
      won ? (friend.wins += 1) : (friend.loose += 1);
      updatePlayer.updateFriend = { friendNick: this.opponent, isIWin: won };
    }
    this.phase = "finished";
    this.stopTimers();
    this.s.emit("gameFinish", { room: this.room(true), updatePlayer, enemyLogs: this.enemyLogs, resultOfEnd });
    this.afterEnd(3000, () => this.s.emit("messageCome", { name: this.opponent, message: won ? `Well played, ${this.me}!` : "Good game!", colorNick: "#AAAAAA" }));
    this.onEnd(this);
  }

  leave() {
    this.finished = true;
    this.stopTimers();
  }
}

module.exports = { Match, TIMES, isTraining, label };
