// The stand-in's rules of a night and a day: small and readable, not the real game's.
//   Night: putana and vor keep the owner of the door they visit busy (that role's action is lost);
//   doc and bodyguard protect a door; the mafia's kill and the killer kill an unprotected door;
//   sherif and detective learn whether a door is mafia (a mafia door becomes known to the town);
//   spy learns a door's role (known to the mafia); witness sees who visited a door; journalist
//   learns whether two doors are on the same side. Every other role just visits its doors.
//   Day: the town executes the citizen it votes for, unless the mafia's lawyer defended that door.
// A citizen is {number, role, alive, known: {mafia, mirnie}}; an action is
// {side, role, actor (citizen number or 0), targets: [numbers], targetRole}.
"use strict";

const { role: roleOf } = require("./catalogue");

const label = (name) => (name === "mafiaKill" ? "The mafia" : name.charAt(0).toUpperCase() + name.slice(1));
const RESULT_DONE = 1, RESULT_STOPPED = 2, RESULT_NOTHING = 3;

function isMafiaRole(name) {
  const r = roleOf(name);
  return !!r && r.isMafia;
}

function resolveNight(citizens, actions) {
  const byNumber = new Map(citizens.map((c) => [c.number, c]));
  const busy = new Set();
  for (const a of actions) if ((a.role === "putana" || a.role === "vor") && a.targets[0]) busy.add(a.targets[0]);
  const live = actions.filter((a) => !(a.actor && busy.has(a.actor) && a.role !== "putana" && a.role !== "vor"));
  const protectedDoors = new Set();
  for (const a of live) if ((a.role === "doc" || a.role === "bodyguard") && a.targets[0]) protectedDoors.add(a.targets[0]);

  const deaths = [];
  const reveal = { mafia: [], mirnie: [] };
  const steps = { mafia: [], mirnie: [] };
  const step = (a, result, resultType) => steps[a.side].push({ actingCitizen: a.role, result, resultType });

  for (const a of actions) {
    const [t1, t2] = a.targets;
    const target = byNumber.get(t1);
    if (!live.includes(a)) {
      step(a, `${label(a.role)} was kept busy all night`, RESULT_STOPPED);
      continue;
    }
    switch (a.role) {
      case "mafiaKill":
      case "killer":
        if (protectedDoors.has(t1)) step(a, `Door ${t1} was protected`, RESULT_STOPPED);
        else if (target && target.alive && !deaths.includes(target)) {
          deaths.push(target);
          step(a, `Door ${t1} will not wake up`, RESULT_DONE);
        } else step(a, `Nobody was hurt at door ${t1}`, RESULT_NOTHING);
        break;
      case "sherif":
      case "detective": {
        const mafia = target && isMafiaRole(target.role);
        if (mafia) reveal.mirnie.push(target);
        step(a, mafia ? `Door ${t1} is mafia: ${label(target.role)}` : `Door ${t1} is not mafia`, mafia ? RESULT_DONE : RESULT_NOTHING);
        break;
      }
      case "spy":
        if (target) reveal.mafia.push(target);
        step(a, target ? `Door ${t1} is ${label(target.role)}` : `Door ${t1} is empty`, RESULT_DONE);
        break;
      case "witness": {
        const visitors = actions.filter((o) => o !== a && o.targets.includes(t1)).map((o) => label(o.role));
        step(a, visitors.length ? `Door ${t1} was visited by ${visitors.join(", ")}` : `Nobody visited door ${t1}`, visitors.length ? RESULT_DONE : RESULT_NOTHING);
        break;
      }
      case "journalist": {
        const a1 = byNumber.get(t1), a2 = byNumber.get(t2);
        const same = a1 && a2 && isMafiaRole(a1.role) === isMafiaRole(a2.role);
        step(a, `Doors ${t1} and ${t2} are ${same ? "on the same side" : "on different sides"}`, RESULT_DONE);
        break;
      }
      case "doc":
      case "bodyguard":
      case "putana":
      case "vor":
        step(a, `${label(a.role)} spent the night at door ${t1}`, RESULT_DONE);
        break;
      default:
        if (a.targetRole) step(a, `${label(a.role)} watched the ${label(a.targetRole)}`, RESULT_NOTHING);
        else if (a.targets.length) step(a, `${label(a.role)} visited door ${a.targets.join(", ")}`, RESULT_NOTHING);
        else step(a, `${label(a.role)} kept watch`, RESULT_NOTHING);
    }
  }
  return { deaths, reveal, steps };
}

// The day: the vote's target and the mafia's day actions -> who is executed and the mafia's steps.
function resolveDay(citizens, vote, mafiaActions) {
  const byNumber = new Map(citizens.map((c) => [c.number, c]));
  const defended = new Set();
  const stepsMafia = [];
  for (const a of mafiaActions) {
    if (a.role === "lawyer" && a.targets[0]) {
      defended.add(a.targets[0]);
      stepsMafia.push({ actingCitizen: a.role, result: `Lawyer defends door ${a.targets[0]}`, resultType: RESULT_DONE });
    } else stepsMafia.push({ actingCitizen: a.role, result: `${label(a.role)} kept a low profile`, resultType: RESULT_NOTHING });
  }
  const target = byNumber.get(vote);
  const executed = target && target.alive && !defended.has(vote) ? [target] : [];
  return { executed, stepsMafia };
}

// 1 when the mafia has won, 2 when the town has won, 0 while the match goes on.
function winner(citizens) {
  const alive = citizens.filter((c) => c.alive);
  const mafia = alive.filter((c) => isMafiaRole(c.role)).length;
  if (mafia === 0) return 2;
  if (mafia >= alive.length - mafia) return 1;
  return 0;
}

module.exports = { resolveNight, resolveDay, winner, isMafiaRole, label };
