#!/usr/bin/env python3
"""Writes the match screens' SVG pictures into assets/ (door marks, paints, smiles, figure parts,
effects and UI pictures). Plain shapes only (paths, rects, circles, ellipses, polygons, simple
gradients) so that SDL_image's SVG reader draws them as any browser does.

Run from anywhere: python3 scripts/make_art.py. The output is committed; the game never runs this.
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# One palette for every picture.
RED, RED_DARK, RED_HOT = "#6e1220", "#1b0509", "#b3202f"
CREAM, GOLD, GOLD_DARK = "#f3e6cf", "#c9a227", "#8a6d12"
NIGHT, NIGHT_DEEP, NIGHT_LIGHT = "#1f3a68", "#0b1224", "#8fd3ff"
GREEN, GREY, GREY_DARK, INK = "#1f8a5c", "#5f646c", "#3a3d42", "#120d10"
SKIN, SKIN_SHADE = "#e8c4a0", "#c99b76"

written = []


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{d}{body}\n</svg>\n")


def save(rel, text):
    path = os.path.join(ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    written.append(rel)


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def ln(d, color, w, extra=""):
    return f'<path d="{d}" stroke="{color}" stroke-width="{w}" fill="none" stroke-linecap="round" stroke-linejoin="round"{extra}/>'


# ---------------------------------------------------------------- door action marks (128 x 128)
# A rounded tag: mafia actions on deep red, peaceful actions on night blue; glyph in cream and gold.

def tag(mafia, glyph):
    rim, face, edge = (RED_DARK, RED, GOLD) if mafia else (NIGHT_DEEP, NIGHT, NIGHT_LIGHT)
    body = (f'<rect x="4" y="4" width="120" height="120" rx="26" fill="{rim}"/>'
            f'<rect x="12" y="12" width="104" height="104" rx="20" fill="{face}"/>'
            f'<rect x="12" y="12" width="104" height="104" rx="20" fill="none" stroke="{edge}" stroke-width="3" stroke-opacity="0.7"/>'
            + glyph)
    return svg(128, 128, body)


def badge_digit(n):
    # Small corner pip telling the second (two dots) or third (three dots) target apart.
    dots = "".join(f'<circle cx="{92 - i * 11}" cy="106" r="4.5" fill="{GOLD}"/>' for i in range(n))
    return f'<rect x="{82 - (n - 1) * 11 - 6}" y="97" width="{(n - 1) * 11 + 22}" height="18" rx="9" fill="{RED_DARK}"/>' + dots


G = {}  # glyph name -> svg fragment drawn in the 128 box (content area 24..104)
G["question"] = ln("M48 50 Q48 30 64 30 Q82 30 82 48 Q82 60 70 66 Q64 70 64 80", CREAM, 12) + f'<circle cx="64" cy="97" r="7" fill="{CREAM}"/>'
G["forbid"] = (f'<circle cx="64" cy="64" r="34" fill="none" stroke="{CREAM}" stroke-width="11"/>'
               + ln("M40 88 L88 40", GOLD, 11)
               + f'<circle cx="64" cy="58" r="9" fill="{CREAM}"/><path d="M48 82 Q64 66 80 82 Z" fill="{CREAM}"/>')
G["pen"] = (f'<path d="M34 94 L42 70 L82 30 L98 46 L58 86 Z" fill="{CREAM}"/>'
            f'<path d="M34 94 L42 70 L58 86 Z" fill="{GOLD}"/>' + ln("M76 36 L92 52", NIGHT_DEEP, 5)
            + ln("M66 98 H98", NIGHT_LIGHT, 7))
G["shield"] = (f'<path d="M64 26 L96 38 V62 Q96 90 64 104 Q32 90 32 62 V38 Z" fill="{CREAM}"/>'
               f'<path d="M64 34 L88 43 V62 Q88 84 64 96 Z" fill="{GOLD}"/>')
G["lock"] = (ln("M46 60 V48 Q46 30 64 30 Q82 30 82 48 V60", CREAM, 10)
             + f'<rect x="36" y="58" width="56" height="44" rx="8" fill="{GOLD}"/>'
             f'<circle cx="64" cy="76" r="7" fill="{NIGHT_DEEP}"/><rect x="61" y="78" width="6" height="14" rx="3" fill="{NIGHT_DEEP}"/>')
G["unlock"] = (ln("M46 60 V48 Q46 30 64 30 Q80 30 82 42", CREAM, 10)
               + f'<rect x="36" y="58" width="56" height="44" rx="8" fill="{CREAM}"/>'
               f'<circle cx="64" cy="76" r="7" fill="{NIGHT_DEEP}"/><rect x="61" y="78" width="6" height="14" rx="3" fill="{NIGHT_DEEP}"/>')
G["rumour"] = (f'<path d="M28 36 H100 V80 H60 L42 98 V80 H28 Z" fill="{CREAM}"/>'
               + ln("M40 58 L52 48 L64 62 L76 48 L88 58", RED_HOT, 7))
G["frame"] = (f'<rect x="32" y="30" width="64" height="68" rx="4" fill="none" stroke="{GOLD}" stroke-width="9"/>'
              f'<circle cx="64" cy="56" r="10" fill="{CREAM}"/><path d="M46 90 Q64 64 82 90 Z" fill="{CREAM}"/>'
              + ln("M98 22 L80 40", CREAM, 7) + f'<polygon points="74,34 86,46 72,50" fill="{CREAM}"/>')
G["magnifier"] = (f'<circle cx="56" cy="56" r="24" fill="{NIGHT_LIGHT}" stroke="{CREAM}" stroke-width="10"/>'
                  + ln("M74 74 L96 96", CREAM, 14))
G["cross"] = (f'<rect x="50" y="28" width="28" height="72" rx="6" fill="{CREAM}"/><rect x="28" y="50" width="72" height="28" rx="6" fill="{CREAM}"/>'
              f'<rect x="57" y="35" width="14" height="58" rx="3" fill="#e0414f"/><rect x="35" y="57" width="58" height="14" rx="3" fill="#e0414f"/>')
G["paw"] = (f'<ellipse cx="64" cy="80" rx="22" ry="18" fill="{CREAM}"/>'
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="11" fill="{CREAM}"/>' for x, y in ((38, 56), (54, 40), (74, 40), (90, 56))))
G["fedora"] = (f'<path d="M42 74 Q40 42 52 36 Q64 44 76 36 Q88 42 86 74 Z" fill="{INK}"/>'
               f'<rect x="42" y="62" width="44" height="10" fill="{GOLD}"/>'
               f'<ellipse cx="64" cy="78" rx="42" ry="10" fill="{INK}"/>'
               f'<path d="M42 74 Q40 42 52 36 Q64 44 76 36 Q88 42 86 74" fill="none" stroke="{CREAM}" stroke-width="3"/>'
               f'<ellipse cx="64" cy="78" rx="42" ry="10" fill="none" stroke="{CREAM}" stroke-width="3"/>')
G["spiral"] = (ln("M40 24 L64 64", CREAM, 5) + f'<circle cx="70" cy="76" r="26" fill="{GOLD}"/><circle cx="70" cy="76" r="19" fill="{CREAM}"/>'
              + ln("M70 76 m0 -3 a3 3 0 1 1 -3 3 a8 8 0 1 1 8 8 a13 13 0 1 1 -13 -13", RED, 3) + f'<circle cx="40" cy="24" r="6" fill="{CREAM}"/>')
G["redirect"] = (ln("M32 86 Q32 40 76 40", CREAM, 11) + f'<polygon points="70,24 98,40 70,56" fill="{CREAM}"/>'
                 + f'<circle cx="32" cy="90" r="8" fill="{GOLD}"/>')
G["envelope"] = (f'<rect x="26" y="38" width="76" height="54" rx="6" fill="{CREAM}"/>'
                 + ln("M28 42 L64 70 L100 42", NIGHT, 7) + f'<circle cx="98" cy="38" r="10" fill="{NIGHT_LIGHT}"/>')
G["mic"] = (f'<rect x="50" y="24" width="28" height="50" rx="14" fill="{CREAM}"/>'
            + ln("M40 62 Q40 86 64 86 Q88 86 88 62", CREAM, 8) + ln("M64 86 V102 M50 102 H78", CREAM, 8)
            + ln("M56 40 H72 M56 52 H72", NIGHT_LIGHT, 4))
G["crosshair"] = (f'<circle cx="64" cy="64" r="30" fill="none" stroke="{CREAM}" stroke-width="9"/>'
                  + ln("M64 22 V46 M64 82 V106 M22 64 H46 M82 64 H106", CREAM, 9)
                  + f'<circle cx="64" cy="64" r="8" fill="{RED_HOT}"/>')
G["scales"] = (ln("M64 28 V96 M44 100 H84 M34 44 H94", CREAM, 8)
               + f'<path d="M22 70 Q34 84 46 70 Z" fill="{GOLD}"/><path d="M82 70 Q94 84 106 70 Z" fill="{GOLD}"/>'
               + ln("M34 44 L24 70 M34 44 L44 70 M94 44 L84 70 M94 44 L104 70", CREAM, 3))
G["knife"] = (f'<path d="M64 18 L76 72 H52 Z" fill="{CREAM}"/><path d="M64 18 L64 72 H52 Z" fill="#d9ccb4"/>'
              f'<rect x="40" y="72" width="48" height="9" rx="4" fill="{RED_HOT}"/><rect x="57" y="81" width="14" height="26" rx="5" fill="{INK}"/>')
G["bomb"] = (f'<circle cx="58" cy="74" r="28" fill="{CREAM}"/><rect x="66" y="38" width="16" height="14" rx="3" transform="rotate(40 74 45)" fill="{CREAM}"/>'
             + ln("M80 40 Q88 28 96 32", GOLD, 4) + f'<polygon points="{star(99, 29, 11, 4, 6)}" fill="{GOLD}"/>')
G["skull"] = (f'<path d="M64 26 Q96 26 96 58 Q96 76 84 82 V96 H44 V82 Q32 76 32 58 Q32 26 64 26 Z" fill="{CREAM}"/>'
              f'<circle cx="51" cy="60" r="10" fill="{INK}"/><circle cx="77" cy="60" r="10" fill="{INK}"/>'
              f'<path d="M64 70 L58 80 H70 Z" fill="{INK}"/>' + ln("M54 88 V96 M64 88 V96 M74 88 V96", INK, 4))
G["ghost"] = (f'<path d="M36 100 V56 Q36 26 64 26 Q92 26 92 56 V100 L82 92 L73 100 L64 92 L55 100 L46 92 Z" fill="{CREAM}"/>'
              f'<ellipse cx="53" cy="56" rx="6" ry="9" fill="{NIGHT_DEEP}"/><ellipse cx="75" cy="56" rx="6" ry="9" fill="{NIGHT_DEEP}"/>'
              f'<ellipse cx="64" cy="76" rx="6" ry="7" fill="{NIGHT_DEEP}"/>')
G["shuriken"] = (f'<polygon points="{star(64, 64, 42, 12, 4, -90)}" fill="{CREAM}"/><circle cx="64" cy="64" r="8" fill="{RED}"/>')
G["police"] = (f'<path d="M64 22 L100 38 Q96 70 64 104 Q32 70 28 38 Z" fill="{CREAM}"/>'
               f'<polygon points="{star(64, 58, 20, 9)}" fill="{GOLD}"/>')
G["crystal"] = (f'<circle cx="64" cy="56" r="30" fill="{CREAM}"/><circle cx="52" cy="46" r="8" fill="{GOLD}"/>'
                f'<path d="M40 102 L48 84 H80 L88 102 Z" fill="{GOLD}"/>')
G["fist"] = (f'<rect x="34" y="40" width="58" height="40" rx="12" fill="{CREAM}"/>'
             + ln("M48 42 V60 M62 42 V60 M76 42 V60", RED, 4)
             + f'<rect x="46" y="78" width="36" height="24" rx="6" fill="{CREAM}"/>'
             + ln("M96 34 L108 26 M98 50 L112 50 M96 66 L108 74", GOLD, 5))
G["lips"] = (f'<path d="M24 64 Q40 40 56 48 Q64 52 72 48 Q88 40 104 64 Q84 92 64 92 Q44 92 24 64 Z" fill="#e0414f"/>'
             + ln("M28 64 Q64 70 100 64", RED_DARK, 4) + f'<path d="M88 28 a7 7 0 0 1 12 0 a7 7 0 0 1 12 0 q0 10 -12 18 q-12 -8 -12 -18 Z" fill="{CREAM}"/>')
G["sheriff"] = (f'<polygon points="{star(64, 64, 44, 20)}" fill="{CREAM}"/><polygon points="{star(64, 64, 30, 14)}" fill="{GOLD}"/>'
                f'<circle cx="64" cy="66" r="8" fill="{CREAM}"/>')
G["megaphone"] = (f'<path d="M30 54 H50 L90 32 V96 L50 74 H30 Z" fill="{CREAM}"/><rect x="40" y="72" width="14" height="26" rx="4" fill="{CREAM}"/>'
                  + ln("M100 52 Q106 64 100 76", GOLD, 6))
G["mask"] = (f'<path d="M22 52 Q42 40 64 52 Q86 40 106 52 Q104 82 84 84 Q72 84 64 72 Q56 84 44 84 Q24 82 22 52 Z" fill="{CREAM}"/>'
             f'<ellipse cx="45" cy="62" rx="10" ry="6" fill="{RED_DARK}"/><ellipse cx="83" cy="62" rx="10" ry="6" fill="{RED_DARK}"/>')
G["coin"] = (f'<circle cx="64" cy="64" r="38" fill="{GOLD}"/><circle cx="64" cy="64" r="29" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>'
             + ln("M76 50 Q72 42 62 42 Q50 42 50 52 Q50 62 64 64 Q78 66 78 76 Q78 86 64 86 Q54 86 50 78 M64 34 V94", CREAM, 6))
G["halfface"] = (f'<circle cx="64" cy="64" r="36" fill="{CREAM}"/><path d="M64 28 A36 36 0 0 0 64 100 Z" fill="{INK}"/>'
                 f'<circle cx="50" cy="56" r="5" fill="{CREAM}"/><circle cx="78" cy="56" r="5" fill="{INK}"/>'
                 + ln("M50 80 Q64 88 78 78", GOLD, 4))
G["halfface2"] = G["halfface"] + f'<polygon points="{star(98, 30, 16, 7)}" fill="{RED_HOT}" stroke="{CREAM}" stroke-width="3"/>'
G["bag"] = (f'<path d="M50 40 L42 30 H86 L78 40 Z" fill="{CREAM}"/><path d="M50 40 H78 Q106 62 100 86 Q96 102 64 102 Q32 102 28 86 Q22 62 50 40 Z" fill="{CREAM}"/>'
            + ln("M74 62 Q64 56 58 62 Q54 70 64 72 Q74 74 72 82 Q66 90 54 84 M64 54 V92", NIGHT, 5))
G["eye"] = (f'<path d="M18 64 Q64 20 110 64 Q64 108 18 64 Z" fill="{CREAM}"/><circle cx="64" cy="64" r="20" fill="{NIGHT_LIGHT}"/>'
            f'<circle cx="64" cy="64" r="10" fill="{NIGHT_DEEP}"/><circle cx="70" cy="58" r="4" fill="{CREAM}"/>')
G["hush"] = (f'<circle cx="64" cy="64" r="36" fill="{CREAM}"/><circle cx="50" cy="54" r="5" fill="{INK}"/><circle cx="78" cy="54" r="5" fill="{INK}"/>'
             + ln("M44 78 H84", INK, 5) + ln("M48 72 V84 M56 72 V84 M64 72 V84 M72 72 V84 M80 72 V84", INK, 3)
             + f'<circle cx="96" cy="34" r="14" fill="{GOLD}"/>' + ln("M90 34 H102", RED_DARK, 5))
G["infinity"] = ln("M64 64 Q50 44 38 46 Q24 48 24 64 Q24 80 38 82 Q50 84 64 64 Q78 44 90 46 Q104 48 104 64 Q104 80 90 82 Q78 84 64 64 Z", CREAM, 10)
G["ballot"] = (f'<rect x="30" y="62" width="68" height="40" rx="5" fill="{CREAM}"/><rect x="44" y="60" width="40" height="7" fill="{INK}"/>'
               f'<rect x="48" y="26" width="32" height="40" rx="3" fill="{GOLD}"/>' + ln("M56 44 L62 52 L74 36", RED_DARK, 5))

# role server name -> (side is mafia, [glyph of the first action, glyph of the second target, third])
ACTIONS = {
    "unknown": (False, ["question"]),
    "agent": (False, ["forbid"]),
    "bloger": (False, ["pen"]),
    "bodyguard": (True, ["shield"]),
    "concierge": (False, ["lock", "unlock"]),
    "delator": (True, ["rumour", "frame"]),
    "detective": (False, ["magnifier"]),
    "doc": (False, ["cross"]),
    "doglover": (True, ["paw"]),
    "don": (True, ["fedora"]),
    "hypnotist": (True, ["spiral", "redirect"]),
    "immortal": (False, ["infinity"]),
    "informator": (False, ["envelope"]),
    "journalist": (False, ["mic"]),
    "killer": (True, ["crosshair"]),
    "lawyer": (True, ["scales"]),
    "mafiaKill": (True, ["knife"]),
    "miner": (True, ["bomb"]),
    "necromant": (False, ["skull", "ghost"]),
    "ninga": (True, ["shuriken"]),
    "policeman": (False, ["police"]),
    "prophet": (True, ["crystal"]),
    "punk": (True, ["fist"]),
    "putana": (True, ["lips"]),
    "sherif": (False, ["sheriff"]),
    "snitch": (False, ["megaphone"]),
    "spy": (True, ["mask"]),
    "trump": (False, ["ballot"]),
    "twoface": (True, ["halfface"]),
    "vor": (False, ["bag"]),
    "witness": (False, ["eye"]),
    "yappi": (True, ["hush"]),
}


def make_actions():
    for role, (mafia, glyphs) in ACTIONS.items():
        for i, g in enumerate(glyphs):
            name = f"{role}_action" + ("" if i == 0 else str(i + 1))
            save(f"Marks/Action/{name}", tag(mafia, G[g] + ("" if i == 0 else badge_digit(i + 1))))
    # The two-faced role's mark once it has found the mafia ("_action2" is its action suffix then).
    save("Marks/Action/twoface_action2", tag(True, G["halfface2"]))


# ---------------------------------------------------------------- result marks (128 x 128, shown tiny)

def make_results():
    disc = lambda fill, ring: f'<circle cx="64" cy="64" r="60" fill="{ring}"/><circle cx="64" cy="64" r="50" fill="{fill}"/>'
    save("Marks/Result/unknown_action_result", svg(128, 128, disc(GOLD, INK)
         + f'<rect x="54" y="28" width="20" height="50" rx="10" fill="{INK}"/><circle cx="64" cy="94" r="11" fill="{INK}"/>'))
    save("Marks/Result/killer_action_result", svg(128, 128, disc(RED_HOT, INK)
         + f'<circle cx="64" cy="64" r="26" fill="none" stroke="{CREAM}" stroke-width="10"/>'
         + ln("M64 20 V44 M64 84 V108 M20 64 H44 M84 64 H108", CREAM, 10) + f'<circle cx="64" cy="64" r="9" fill="{CREAM}"/>'))
    save("Marks/Result/miner_action_result", svg(128, 128,
         f'<polygon points="64,6 124,116 4,116" fill="{INK}"/><polygon points="64,24 110,106 18,106" fill="{GOLD}"/>'
         f'<circle cx="64" cy="80" r="20" fill="{INK}"/>' + ln("M64 60 V46 M46 66 L38 58 M82 66 L90 58", INK, 7)))


# ---------------------------------------------------------------- paint marks (door sized, 160 x 240)
# A brushed frame laid over the door; the door's centre stays clear for its number and role.

def brush_frame(colors, w=14):
    # Each side of the frame is one thick stroke; with two colours the stroke is dashed over a base.
    base = colors[0]
    out = [f'<rect x="{w/2+3}" y="{w/2+3}" width="{160-w-6}" height="{240-w-6}" rx="10" fill="none" stroke="{base}" stroke-width="{w}" stroke-opacity="0.92"/>']
    if len(colors) > 1:
        out.append(f'<rect x="{w/2+3}" y="{w/2+3}" width="{160-w-6}" height="{240-w-6}" rx="10" fill="none" stroke="{colors[1]}" stroke-width="{w}" stroke-dasharray="22 22"/>')
    # Paint drips and a corner blot make it read as a hand-made mark.
    out.append(f'<path d="M30 222 q4 14 8 0 Z M118 222 q5 16 10 0 Z M8 150 q-4 12 0 18 q4 -6 0 -18 Z" fill="{base}"/>')
    out.append(f'<circle cx="24" cy="24" r="15" fill="{colors[-1]}"/><circle cx="24" cy="24" r="15" fill="none" stroke="{RED_DARK}" stroke-width="3"/>')
    return svg(160, 240, "".join(out))


PAINTS = {
    "Ramka_Red": ["#d7263d"],
    "Ramka_RedYellow": ["#d7263d", "#f2c230"],
    "Ramka_RedGreen": ["#d7263d", "#3bb273"],
    "Ramka_Yellow": ["#f2c230"],
    "Ramka_Green": ["#3bb273"],
}


def make_paints():
    for name, colors in PAINTS.items():
        save(f"Marks/Paint/{name}", brush_frame(colors))


# ---------------------------------------------------------------- smiles (128 x 128)

def face(fill, eyes, mouth, extra="", ring=INK):
    return svg(128, 128, f'<circle cx="64" cy="64" r="60" fill="{ring}"/><circle cx="64" cy="64" r="54" fill="{fill}"/>'
               f'<ellipse cx="52" cy="36" rx="22" ry="10" fill="#ffffff" fill-opacity="0.18"/>' + eyes + mouth + extra)


def dot_eyes(y=52, r=7, c=INK):
    return f'<circle cx="46" cy="{y}" r="{r}" fill="{c}"/><circle cx="82" cy="{y}" r="{r}" fill="{c}"/>'


Y = "#f2c230"
SMILES = [
    # 0 grin
    face(Y, dot_eyes(), f'<path d="M36 72 Q64 108 92 72 Z" fill="{INK}"/><path d="M40 74 Q64 80 88 74 L85 80 Q64 86 43 80 Z" fill="#ffffff"/>'),
    # 1 laugh with tears
    face(Y, ln("M36 52 L46 46 L56 52 M72 52 L82 46 L92 52", INK, 6),
         f'<path d="M32 66 Q64 112 96 66 Z" fill="{INK}"/>', f'<path d="M26 60 q-8 14 0 20 q8 -6 0 -20 Z M102 60 q-8 14 0 20 q8 -6 0 -20 Z" fill="{NIGHT_LIGHT}"/>'),
    # 2 wink
    face(Y, f'<circle cx="46" cy="52" r="7" fill="{INK}"/>' + ln("M72 54 Q82 46 92 54", INK, 6), ln("M40 80 Q64 98 88 80", INK, 7)),
    # 3 sad
    face(Y, dot_eyes(54), ln("M42 92 Q64 74 86 92", INK, 7), f'<path d="M84 62 q-6 12 0 16 q6 -4 0 -16 Z" fill="{NIGHT_LIGHT}"/>'),
    # 4 angry (red)
    face("#e0414f", dot_eyes(58, 6) + ln("M34 42 L56 52 M94 42 L72 52", INK, 7), ln("M44 90 Q64 76 84 90", INK, 7)),
    # 5 surprised
    face(Y, f'<circle cx="46" cy="50" r="9" fill="#ffffff"/><circle cx="82" cy="50" r="9" fill="#ffffff"/>' + dot_eyes(50, 5),
         f'<ellipse cx="64" cy="86" rx="11" ry="14" fill="{INK}"/>'),
    # 6 cool (shades)
    face(Y, f'<path d="M26 44 H102 V52 Q100 66 86 66 Q72 66 70 52 H58 Q56 66 42 66 Q28 66 26 52 Z" fill="{INK}"/>',
         ln("M46 86 Q66 96 86 82", INK, 6)),
    # 7 thinking
    face(Y, dot_eyes(52, 6) + ln("M72 38 L92 32", INK, 5), ln("M48 88 Q60 82 80 86", INK, 6),
         ln("M92 14 Q92 4 102 4 Q112 4 112 13 Q112 20 104 23 V28", NIGHT, 5) + f'<circle cx="104" cy="36" r="3.5" fill="{NIGHT}"/>'),
    # 8 love (hearts for eyes)
    face(Y, "".join(f'<path d="M{x-12} 50 a6 6 0 0 1 12 0 a6 6 0 0 1 12 0 q0 10 -12 18 q-12 -8 -12 -18 Z" fill="#e0414f"/>' for x in (46, 82)),
         ln("M40 80 Q64 102 88 80", INK, 7)),
    # 9 devil (mafia)
    face(RED, dot_eyes(56, 6, CREAM) + ln("M36 44 L54 52 M92 44 L74 52", CREAM, 5),
         ln("M40 80 Q64 100 88 80", CREAM, 6), f'<path d="M22 30 L34 6 L42 34 Z M106 30 L94 6 L86 34 Z" fill="{RED_HOT}"/>', ring=RED_DARK),
    # 10 angel (halo)
    face(CREAM, ln("M38 54 Q46 48 54 54 M74 54 Q82 48 90 54", INK, 5), ln("M44 80 Q64 96 84 80", INK, 6),
         f'<ellipse cx="64" cy="10" rx="34" ry="7" fill="none" stroke="{GOLD}" stroke-width="6"/>'),
    # 11 skull
    svg(128, 128, f'<circle cx="64" cy="64" r="60" fill="{INK}"/>' + G["skull"].replace("64 26", "64 22")),
    # 12 money eyes
    face(Y, ln("M50 42 Q44 42 44 48 Q44 54 50 54 Q56 54 56 60 Q56 66 50 66 Q44 66 42 62 M50 38 V70", "#1f8a5c", 4)
         + ln("M86 42 Q80 42 80 48 Q80 54 86 54 Q92 54 92 60 Q92 66 86 66 Q80 66 78 62 M86 38 V70", "#1f8a5c", 4),
         f'<path d="M38 78 Q64 104 90 78 Z" fill="{INK}"/>'),
    # 13 sleeping (Zzz drawn as zigzags)
    face(Y, ln("M36 54 Q46 60 56 54 M72 54 Q82 60 92 54", INK, 5), f'<ellipse cx="64" cy="88" rx="8" ry="6" fill="{INK}"/>',
         ln("M88 16 H104 L88 30 H104 M104 36 H114 L104 46 H114", NIGHT, 4)),
    # 14 shush (finger on lips)
    face(Y, dot_eyes(50, 6), ln("M46 84 H82", INK, 6), f'<rect x="58" y="62" width="14" height="46" rx="7" fill="#e3b020" stroke="{INK}" stroke-width="3"/>'),
    # 15 suspicious (narrowed eyes, side glance)
    face(Y, f'<rect x="32" y="48" width="28" height="10" rx="5" fill="{INK}"/><rect x="68" y="48" width="28" height="10" rx="5" fill="{INK}"/>'
         + f'<circle cx="54" cy="53" r="4" fill="{Y}"/><circle cx="90" cy="53" r="4" fill="{Y}"/>', ln("M48 88 Q70 82 84 88", INK, 6),
         ln("M32 40 L58 44 M70 44 L96 38", INK, 5)),
]


def make_smiles():
    for i, s in enumerate(SMILES):
        save(f"Smiles/smile_{i}", s)


# ---------------------------------------------------------------- role figure parts
# Figure frame 200 x 400 px, feet at (100, 400). Each part is its own picture; its pivot (the joint
# it turns about) is listed in ART.md. Two outfits: the family's dark suit, the town's trench coat.

OUTFIT = {
    "mafia": dict(coat="#24202a", coat_shade="#15121a", trim=RED_HOT, shirt=CREAM, tie=RED_HOT, trousers="#1b1820",
                  shoe=INK, hat=INK, band=RED_HOT),
    "town": dict(coat="#b48a5a", coat_shade="#8c6a42", trim=GOLD_DARK, shirt=CREAM, tie=NIGHT, trousers="#3c3a40",
                 shoe="#2a1b12", hat="#5a3a22", band=CREAM),
}


def make_figures():
    for side, c in OUTFIT.items():
        # torso: 120 x 130, pivot at bottom centre (60, 126); badge spot centre (60, 62), 44 px
        save(f"Figures/torso_{side}", svg(120, 130,
             f'<path d="M20 14 Q60 0 100 14 L112 118 Q60 132 8 118 Z" fill="{c["coat"]}"/>'
             f'<path d="M44 6 L60 44 L76 6 Q68 2 60 2 Q52 2 44 6 Z" fill="{c["shirt"]}"/>'
             f'<path d="M56 12 L64 12 L68 40 L60 52 L52 40 Z" fill="{c["tie"]}"/>'
             f'<path d="M44 6 L60 44 L40 60 L30 18 Z M76 6 L60 44 L80 60 L90 18 Z" fill="{c["coat_shade"]}"/>'
             f'<rect x="12" y="100" width="96" height="10" rx="4" fill="{c["coat_shade"]}"/>'
             f'<circle cx="60" cy="82" r="4" fill="{c["trim"]}"/><circle cx="60" cy="96" r="4" fill="{c["trim"]}"/>'))
        # arm: 34 x 120, pivot at shoulder (17, 14); the hand's centre at (17, 108)
        save(f"Figures/arm_{side}", svg(34, 120,
             f'<rect x="3" y="2" width="28" height="96" rx="13" fill="{c["coat"]}"/>'
             f'<rect x="3" y="82" width="28" height="12" rx="4" fill="{c["coat_shade"]}"/>'
             f'<circle cx="17" cy="106" r="12" fill="{SKIN}"/>'))
        # leg: 40 x 150, pivot at hip (20, 8); the shoe points right (the facing direction)
        save(f"Figures/leg_{side}", svg(48, 150,
             f'<rect x="6" y="0" width="28" height="132" rx="10" fill="{c["trousers"]}"/>'
             f'<path d="M4 128 H34 Q46 128 46 140 V146 H4 Z" fill="{c["shoe"]}"/>'))
        # hat: 110 x 56, sits with its brim centre (55, 46) on the head's top (head pivot + (0, -72))
        save(f"Figures/hat_{side}", svg(110, 56,
             f'<path d="M24 46 Q20 8 40 4 Q55 12 70 4 Q90 8 86 46 Z" fill="{c["hat"]}"/>'
             f'<rect x="24" y="30" width="62" height="10" fill="{c["band"]}"/>'
             f'<ellipse cx="55" cy="46" rx="53" ry="9" fill="{c["hat"]}"/>'))
    # head: 80 x 90, pivot at the neck (40, 86); faces right
    head_base = (f'<rect x="30" y="66" width="20" height="22" rx="6" fill="{SKIN_SHADE}"/>'
                 f'<ellipse cx="40" cy="44" rx="32" ry="36" fill="{SKIN}"/>'
                 f'<path d="M70 40 Q80 48 70 56 Z" fill="{SKIN_SHADE}"/>'
                 f'<path d="M12 30 Q14 6 40 6 Q64 6 70 26 Q50 18 26 24 Q16 28 12 40 Z" fill="#2a1b12"/>')
    save("Figures/head", svg(80, 90, head_base
         + f'<ellipse cx="56" cy="40" rx="4.5" ry="6" fill="{INK}"/>' + ln("M48 30 L62 28", INK, 3)
         + ln("M50 60 Q58 63 64 58", INK, 3)))
    save("Figures/head_dead", svg(80, 90, head_base
         + ln("M50 34 L62 46 M62 34 L50 46", INK, 4) + ln("M48 62 Q56 56 64 62", INK, 3)))
    # pistol: 64 x 34, grip pivot (14, 26) in the hand; muzzle at (62, 9)
    save("Figures/gun", svg(64, 34,
         f'<rect x="8" y="3" width="54" height="13" rx="3" fill="{GREY_DARK}"/><rect x="8" y="3" width="54" height="5" rx="2" fill="{GREY}"/>'
         f'<path d="M8 14 H28 L24 32 H6 Z" fill="#4a2e1c"/>' + ln("M28 16 Q32 24 24 24", GREY_DARK, 3)))
    # muzzle flash: 80 x 80, centre (40, 40) on the muzzle
    save("Figures/flash", svg(80, 80,
         f'<polygon points="{star(40, 40, 38, 14, 8, 0)}" fill="{GOLD}"/><polygon points="{star(40, 40, 24, 9, 8, 22)}" fill="#fff3b0"/>'
         f'<circle cx="40" cy="40" r="8" fill="#ffffff"/>'))
    # puff of smoke: 128 x 128, centre (64, 64)
    save("Figures/puff", svg(128, 128,
         "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{col}"/>' for x, y, r, col in (
             (44, 74, 30, "#8a8f98"), (84, 72, 32, "#8a8f98"), (64, 46, 30, "#a7acb4"), (60, 82, 28, "#a7acb4"),
             (40, 60, 18, "#d4d7dc"), (76, 52, 16, "#d4d7dc"), (90, 88, 14, "#c2c6cc"))) +
         f'<circle cx="22" cy="30" r="7" fill="#c2c6cc"/><circle cx="108" cy="34" r="9" fill="#c2c6cc"/><circle cx="104" cy="108" r="6" fill="#a7acb4"/>'))
    # ground shadow: 130 x 26, centre (65, 13) at the feet
    save("Figures/shadow", svg(130, 26, f'<ellipse cx="65" cy="13" rx="62" ry="11" fill="#000000" fill-opacity="0.35"/>'))


# ---------------------------------------------------------------- door effects (64 x 64) and overlays

def make_effects():
    save("Effects/skull", svg(64, 64, G["skull"].replace(CREAM, "#efe4d0").replace(INK, RED_DARK)
         .join(['<g transform="scale(0.5)">', '</g>'])))
    save("Effects/ghost", svg(64, 64, G["ghost"].replace(NIGHT_DEEP, "#3b4d70").join(['<g transform="scale(0.5)" opacity="0.85">', '</g>'])))
    save("Effects/positive", svg(64, 64, f'<circle cx="32" cy="32" r="28" fill="#3bb273" fill-opacity="0.35"/>'
         f'<rect x="26" y="10" width="12" height="44" rx="5" fill="#7ee0a8"/><rect x="10" y="26" width="44" height="12" rx="5" fill="#7ee0a8"/>'))
    save("Effects/slash", svg(64, 64, ln("M14 50 L44 8 M24 56 L54 14 M36 60 L58 30", "#e9ecef", 5)
         + ln("M14 50 L44 8 M24 56 L54 14 M36 60 L58 30", RED_HOT, 2)))
    save("Effects/netral", svg(64, 64, f'<circle cx="32" cy="32" r="22" fill="none" stroke="{NIGHT_LIGHT}" stroke-width="5" stroke-opacity="0.8"/>'
         f'<circle cx="32" cy="32" r="9" fill="{NIGHT_LIGHT}" fill-opacity="0.8"/>'))
    save("Effects/agressive", svg(64, 64, f'<polygon points="{star(32, 32, 30, 12, 9, 0)}" fill="{RED_HOT}"/>'
         f'<polygon points="{star(32, 32, 18, 8, 9, 20)}" fill="{GOLD}"/>'))
    save("Effects/resurrected", svg(64, 64, f'<ellipse cx="32" cy="12" rx="20" ry="6" fill="none" stroke="{GOLD}" stroke-width="4"/>'
         + f'<polygon points="{star(32, 40, 20, 6, 4)}" fill="#fff3b0"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{GOLD}"/>' for x, y in ((10, 30), (54, 28), (14, 56), (52, 54)))))
    save("Effects/sparkle", svg(64, 64, f'<polygon points="{star(32, 32, 30, 6, 4)}" fill="{GOLD}"/>'
         f'<polygon points="{star(32, 32, 16, 4, 4, -45)}" fill="#fff3b0"/>'))
    # end screen star effects, 128 x 128, drawn round a star that stays visible in the middle:
    # a star won bursts in gold rays and sparks, a star lost crumbles into grey shards
    rays = "".join(f'<polygon points="64,{64 - r0} {64 - w},{64 - r1} 64,{64 - r2} {64 + w},{64 - r1}" fill="{c}" '
                   f'transform="rotate({a} 64 64)"/>'
                   for i, a in enumerate(range(0, 360, 30))
                   for r0, r1, r2, w, c in [((30, 46, 62, 5, GOLD) if i % 2 == 0 else (32, 42, 52, 4, "#f5d77a"))])
    sparks = "".join(f'<polygon points="{star(x, y, r, r * 0.3, 4)}" fill="#fff3b0"/>'
                     for x, y, r in ((22, 24, 7), (108, 30, 6), (104, 104, 7), (26, 100, 5), (64, 8, 4), (120, 66, 4)))
    save("Effects/star_burst", svg(128, 128, f'<circle cx="64" cy="64" r="34" fill="none" stroke="{GOLD}" '
                                   f'stroke-width="3" stroke-opacity="0.6"/>' + rays + sparks))
    shards = "".join(f'<polygon points="{pts}" fill="{c}" transform="rotate({a} {cx} {cy})"/>'
                     for pts, c, a, cx, cy in (
                         ("30,30 42,26 38,40", GREY, 15, 36, 32), ("92,24 104,32 90,38", GREY_DARK, -20, 96, 31),
                         ("100,88 112,96 98,102", GREY, 30, 104, 95), ("24,92 36,88 32,104", GREY_DARK, -10, 30, 95),
                         ("58,104 70,106 62,118", GREY, 45, 63, 109), ("60,10 70,14 62,22", GREY_DARK, 0, 64, 15)))
    dust = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GREY}" fill-opacity="0.7"/>'
                   for x, y, r in ((48, 22, 3), (84, 18, 2), (114, 58, 3), (16, 60, 3), (82, 114, 2), (44, 116, 3)))
    save("Effects/star_dust", svg(128, 128, shards + dust))
    # door overlays, door sized (160 x 240) like the door pictures
    save("UI/door_disabled", svg(160, 240, f'<rect x="10" y="10" width="140" height="220" rx="6" fill="#0b1224" fill-opacity="0.6"/>'
         + ln("M40 90 L120 170 M120 90 L40 170", "#ffffff", 10, ' stroke-opacity="0.35"')))
    save("UI/door_died", svg(160, 240, f'<rect x="10" y="10" width="140" height="220" rx="6" fill="{INK}" fill-opacity="0.45"/>'
         f'<rect x="10" y="196" width="140" height="34" fill="{RED}" fill-opacity="0.9"/>'
         + G["skull"].join(['<g transform="translate(58 196) scale(0.34)">', '</g>'])))


# ---------------------------------------------------------------- UI pictures

def icon(glyph, ring=GOLD, face=RED_DARK):
    return svg(96, 96, f'<circle cx="48" cy="48" r="46" fill="{ring}"/><circle cx="48" cy="48" r="40" fill="{face}"/>' + glyph)


def make_ui():
    # phase banner art, 256 x 256
    stars = "".join(f'<polygon points="{star(x, y, r, r * 0.42)}" fill="{CREAM}"/>' for x, y, r in ((52, 64, 10), (206, 48, 8), (210, 190, 11), (40, 196, 7), (128, 26, 6)))
    save("UI/phase_night", svg(256, 256,
         f'<circle cx="128" cy="128" r="120" fill="{NIGHT_DEEP}"/><circle cx="128" cy="128" r="108" fill="{NIGHT}"/>' + stars +
         f'<circle cx="124" cy="132" r="62" fill="{CREAM}"/><circle cx="152" cy="112" r="56" fill="{NIGHT}"/>'
         f'<circle cx="104" cy="150" r="8" fill="#d9ccb4"/><circle cx="90" cy="120" r="5" fill="#d9ccb4"/>'))
    rays = "".join(f'<rect x="122" y="14" width="12" height="40" rx="6" fill="{GOLD}" transform="rotate({a} 128 128)"/>' for a in range(0, 360, 30))
    save("UI/phase_day", svg(256, 256,
         f'<circle cx="128" cy="128" r="120" fill="{RED_DARK}"/><circle cx="128" cy="128" r="108" fill="#e9b872"/>' + rays +
         f'<circle cx="128" cy="128" r="54" fill="{GOLD}"/><circle cx="128" cy="128" r="44" fill="#f5d77a"/>'))
    # timer frame, 128 x 128: a ring with ticks; the seconds text sits inside (code draws it)
    ticks = "".join(f'<rect x="62" y="8" width="4" height="12" rx="2" fill="{CREAM}" transform="rotate({a} 64 64)"/>' for a in range(0, 360, 30))
    save("UI/timer_frame", svg(128, 128,
         f'<circle cx="64" cy="64" r="60" fill="{RED_DARK}"/><circle cx="64" cy="64" r="52" fill="none" stroke="{GOLD}" stroke-width="5"/>' + ticks
         + f'<circle cx="64" cy="64" r="42" fill="{NIGHT_DEEP}"/><rect x="54" y="0" width="20" height="10" rx="3" fill="{GOLD}"/>'))
    save("UI/timer_warning", svg(128, 128,
         f'<circle cx="64" cy="64" r="60" fill="{RED_HOT}"/><circle cx="64" cy="64" r="52" fill="none" stroke="{CREAM}" stroke-width="5"/>' + ticks
         + f'<circle cx="64" cy="64" r="42" fill="{RED_DARK}"/><rect x="54" y="0" width="20" height="10" rx="3" fill="{CREAM}"/>'))
    # end screen emblems, 256 x 256
    leaf = lambda x, y, a: f'<ellipse cx="{x}" cy="{y}" rx="9" ry="20" fill="{GOLD}" transform="rotate({a} {x} {y})"/>'
    laurel = "".join(leaf(128 + s * 88 * math.sin(math.radians(t)), 128 + 88 * math.cos(math.radians(t)), s * (t + 90))
                     for s in (-1, 1) for t in range(30, 151, 24))
    save("UI/emblem_win", svg(256, 256,
         f'<circle cx="128" cy="128" r="120" fill="{RED_DARK}"/><circle cx="128" cy="128" r="108" fill="{RED}"/>' + laurel +
         f'<path d="M76 150 L68 86 L100 112 L128 70 L156 112 L188 86 L180 150 Z" fill="{GOLD}"/>'
         f'<rect x="74" y="150" width="108" height="22" rx="6" fill="{GOLD}"/>'
         f'<circle cx="128" cy="122" r="10" fill="{CREAM}"/><circle cx="100" cy="132" r="7" fill="{CREAM}"/><circle cx="156" cy="132" r="7" fill="{CREAM}"/>'))
    save("UI/emblem_lose", svg(256, 256,
         f'<circle cx="128" cy="128" r="120" fill="{INK}"/><circle cx="128" cy="128" r="108" fill="{GREY_DARK}"/>'
         f'<path d="M128 40 L192 64 V120 Q192 176 128 212 Q64 176 64 120 V64 Z" fill="{GREY}"/>'
         + ln("M128 44 L116 92 L140 120 L118 160 L130 210", INK, 8)
         + ln("M72 196 Q80 214 96 216 M184 196 Q176 214 160 216", GREY, 8)))
    # end screen stars, 128 x 128
    save("UI/end_star_on", svg(128, 128, f'<polygon points="{star(64, 68, 60, 26)}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="5" stroke-linejoin="round"/>'
         f'<polygon points="{star(64, 68, 34, 15)}" fill="#f5d77a"/>'))
    save("UI/end_star_off", svg(128, 128, f'<polygon points="{star(64, 68, 60, 26)}" fill="{GREY_DARK}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'))
    # death reveal emblem, 256 x 256
    save("UI/death_skull", svg(256, 256,
         f'<circle cx="128" cy="128" r="120" fill="{RED_DARK}"/><circle cx="128" cy="128" r="108" fill="{RED}"/>'
         + ln("M56 200 L200 56 M56 56 L200 200", RED_DARK, 26) + ln("M56 200 L200 56 M56 56 L200 200", CREAM, 14)
         + G["skull"].join(['<g transform="translate(38 34) scale(1.4)">', '</g>'])))
    save("UI/versus", svg(256, 160,
         f'<polygon points="{star(128, 80, 78, 48, 12, 0)}" fill="{GOLD}"/><circle cx="128" cy="80" r="48" fill="{RED_DARK}"/>'
         + ln("M92 56 L110 104 L128 56", CREAM, 12) + ln("M164 58 Q144 54 144 68 Q144 78 154 80 Q166 82 164 94 Q162 106 140 102", CREAM, 12)))
    # main-role frame for 256 px role icons: a gold ring with a small crown on top
    save("UI/main_role_frame", svg(256, 256,
         f'<circle cx="128" cy="130" r="118" fill="none" stroke="{GOLD}" stroke-width="8"/>'
         f'<circle cx="128" cy="130" r="108" fill="none" stroke="{GOLD_DARK}" stroke-width="3"/>'
         f'<path d="M102 30 L98 6 L115 16 L128 2 L141 16 L158 6 L154 30 Z" fill="{GOLD}" stroke="{RED_DARK}" stroke-width="3"/>'))
    save("UI/reward_box", svg(128, 128,
         f'<rect x="18" y="50" width="92" height="66" rx="6" fill="{RED}"/><rect x="12" y="36" width="104" height="22" rx="5" fill="{RED_HOT}"/>'
         f'<rect x="56" y="36" width="16" height="80" fill="{GOLD}"/>'
         f'<path d="M64 36 Q40 10 30 24 Q26 36 64 36 Q102 36 98 24 Q88 10 64 36 Z" fill="none" stroke="{GOLD}" stroke-width="7"/>'))
    # button icons, 96 x 96
    save("UI/icon_chat", icon(f'<path d="M22 28 H74 V62 H46 L32 76 V62 H22 Z" fill="{CREAM}"/>' + ln("M32 40 H64 M32 50 H56", RED, 5)))
    save("UI/icon_smile", icon(f'<circle cx="48" cy="48" r="26" fill="{Y}"/><circle cx="39" cy="42" r="4" fill="{INK}"/><circle cx="57" cy="42" r="4" fill="{INK}"/>'
                               + ln("M36 56 Q48 66 60 56", INK, 4)))
    save("UI/icon_smile_off", icon(f'<circle cx="48" cy="48" r="26" fill="{GREY}"/><circle cx="39" cy="42" r="4" fill="{INK}"/><circle cx="57" cy="42" r="4" fill="{INK}"/>'
                                   + ln("M38 58 H58", INK, 4) + ln("M24 72 L72 24", RED_HOT, 7), ring=GREY_DARK))
    save("UI/icon_log", icon(f'<rect x="28" y="20" width="40" height="56" rx="4" fill="{CREAM}"/>' + ln("M36 34 H60 M36 46 H60 M36 58 H52", RED, 5)))
    save("UI/icon_roster", icon(f'<circle cx="36" cy="38" r="9" fill="{CREAM}"/><path d="M20 66 Q20 50 36 50 Q52 50 52 66 Z" fill="{CREAM}"/>'
                                f'<circle cx="62" cy="36" r="10" fill="{GOLD}"/><path d="M44 68 Q44 50 62 50 Q80 50 80 68 Z" fill="{GOLD}"/>'))
    save("UI/icon_close", icon(ln("M32 32 L64 64 M64 32 L32 64", CREAM, 10)))
    save("UI/icon_end_turn", icon(f'<rect x="24" y="26" width="30" height="44" rx="3" fill="{CREAM}"/><rect x="28" y="30" width="22" height="36" fill="{RED}"/>'
                                  + ln("M54 48 H76", GOLD, 8) + f'<polygon points="70,36 84,48 70,60" fill="{GOLD}"/>'))
    save("UI/icon_send", icon(f'<polygon points="22,28 76,48 22,68 30,48" fill="{CREAM}"/>' + ln("M30 48 H52", RED, 4)))
    save("UI/icon_wait", icon(f'<path d="M32 22 H64 Q64 42 48 48 Q64 54 64 74 H32 Q32 54 48 48 Q32 42 32 22 Z" fill="{CREAM}"/>'
                              f'<path d="M38 70 H58 Q56 60 48 56 Q40 60 38 70 Z" fill="{GOLD}"/>' + ln("M28 22 H68 M28 74 H68", GOLD, 5)))
    save("UI/icon_disconnect", icon(f'<rect x="16" y="38" width="24" height="20" rx="4" fill="{CREAM}"/>' + ln("M40 42 H48 M40 54 H48", CREAM, 5)
                                    + f'<rect x="58" y="36" width="22" height="24" rx="4" fill="{CREAM}"/>' + ln("M8 48 H16 M80 48 H88", CREAM, 6)
                                    + ln("M54 26 L50 36 L56 40 L50 50 M52 60 L48 70", RED_HOT, 4)))
    save("UI/icon_coin", svg(64, 64, G["coin"].join(['<g transform="scale(0.5)">', '</g>'])))
    save("UI/icon_day_action", icon(f'<circle cx="48" cy="48" r="16" fill="{GOLD}"/>' + "".join(
        f'<rect x="45" y="14" width="6" height="12" rx="3" fill="{GOLD}" transform="rotate({a} 48 48)"/>' for a in range(0, 360, 45))))


# ---------------------------------------------------------------- background thumbnails (176 x 150)
# The style list shows each room background as a small picture of it: a corner of the wall at half
# size, cut from the background's own SVG (only the shapes that reach into the corner are kept).
THUMB_W, THUMB_H, THUMB_SCALE = 176, 150, 2


def make_back_thumbs():
    import glob
    import re
    cut_w, cut_h = THUMB_W * THUMB_SCALE, THUMB_H * THUMB_SCALE
    for file in sorted(glob.glob(os.path.join(ROOT, "Backs", "Back*.svg"))):
        with open(file, encoding="utf-8") as f:
            shapes = re.findall(r"<rect [^>]*/>", f.read())

        def reaches(shape):
            num = {k: float(v) for k, v in re.findall(r'\b(x|y|width|height)="(-?[0-9.]+)"', shape)}
            x, y = num.get("x", 0), num.get("y", 0)
            return x < cut_w and y < cut_h and x + num["width"] > 0 and y + num["height"] > 0

        body = "".join(s for s in shapes if reaches(s))
        name = os.path.splitext(os.path.basename(file))[0]
        save("Backs/Thumbs/" + name,
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{THUMB_W}" height="{THUMB_H}" '
             f'viewBox="0 0 {cut_w} {cut_h}">\n{body}\n</svg>\n')


if __name__ == "__main__":
    make_actions()
    make_results()
    make_paints()
    make_smiles()
    make_figures()
    make_effects()
    make_ui()
    make_back_thumbs()
    print(f"{len(written)} pictures written")
