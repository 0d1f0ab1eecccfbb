#pragma once

#include "engine/render/renderer.h"

// The game's one palette, type scale and standard sizes, in canvas units of the 2000x1080
// reference screen. Every screen and widget takes its colours and sizes from here, so that they
// look alike; pass them to the builders of engine/ui/build.h.
namespace theme {

// ---- colours ----
// Behind every screen.
inline constexpr engine::Color screenBackground{0.05f, 0.05f, 0.07f, 1};
// Dims the screen behind a dialog.
inline constexpr engine::Color backdrop{0, 0, 0, 0.6f};
// Boxes, dialogs, toasts, and the lines around them.
inline constexpr engine::Color panel{0.13f, 0.13f, 0.17f, 0.95f};
// A modal box (a dialog, a reward box): opaque, so nothing of the screen beneath shows through.
inline constexpr engine::Color modal{panel.r, panel.g, panel.b, 1};
inline constexpr engine::Color panelBorder{0.32f, 0.32f, 0.4f, 1};
// Selection, highlights, the one action a screen is about.
inline constexpr engine::Color accent{0.85f, 0.62f, 0.2f, 1};
// Buttons that confirm (OK, yes, buy) and that cancel (NO, back, close).
inline constexpr engine::Color confirm{0.18f, 0.55f, 0.3f, 1};
inline constexpr engine::Color cancel{0.62f, 0.2f, 0.2f, 1};
// Text on panels and buttons; secondary text (hints, times, counts).
inline constexpr engine::Color text{1, 1, 1, 1};
inline constexpr engine::Color mutedText{0.62f, 0.62f, 0.68f, 1};
// Players with premium status, the elected main role.
inline constexpr engine::Color gold{1.0f, 0.84f, 0.0f, 1};
// Nothing drawn: an invisible tap target or frame.
inline constexpr engine::Color clear{0, 0, 0, 0};
inline constexpr engine::Color black{0, 0, 0, 1};
inline constexpr engine::Color white{1, 1, 1, 1};
// Typed text on a light input field, and its placeholder.
inline constexpr engine::Color fieldText{0.1f, 0.1f, 0.15f, 1};
inline constexpr engine::Color fieldHint{0.45f, 0.45f, 0.5f, 1};
// The diamonds' count; the medals of places 2 and 3 (place 1 is gold).
inline constexpr engine::Color diamond{0.55f, 0.85f, 1, 1};
inline constexpr engine::Color silver{0.78f, 0.8f, 0.84f, 1};
inline constexpr engine::Color bronze{0.8f, 0.5f, 0.25f, 1};
// Inset boxes inside a panel (rows, wells, the smile picker).
inline constexpr engine::Color inset{0.2f, 0.2f, 0.26f, 1};

// The same colour at another opacity.
constexpr engine::Color faded(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// ---- the match ----
// The two sides: the mafia's red and the peaceful side's blue.
inline constexpr engine::Color mafia{0.85f, 0.2f, 0.24f, 1};
inline constexpr engine::Color town{0.35f, 0.62f, 0.95f, 1};
// The winner's and the loser's line at the end of a match.
inline constexpr engine::Color winner{0.98f, 0.8f, 0.3f, 1};
inline constexpr engine::Color loser{0.75f, 0.78f, 0.86f, 1};
// A notice that something went wrong in the match (the opponent left).
inline constexpr engine::Color alert{0.95f, 0.45f, 0.35f, 1};
// Paper and ink: the game log's headings and the smile bubbles.
inline constexpr engine::Color paper{0.95f, 0.9f, 0.81f, 1};
inline constexpr engine::Color ink{0.1f, 0.05f, 0.05f, 1};
inline constexpr engine::Color inkRed{0.43f, 0.07f, 0.13f, 1};
// Over the table while a result is shown, by night and by day, and the red of the death scenes.
inline constexpr engine::Color nightDim{0.02f, 0.03f, 0.08f, 0.82f};
inline constexpr engine::Color dayDim{0.12f, 0.09f, 0.04f, 0.78f};
inline constexpr engine::Color nightBlood{0.1f, 0.02f, 0.04f, 0.55f};
inline constexpr engine::Color dayBlood{0.25f, 0.05f, 0.04f, 0.45f};
// The light on a dying citizen's widget, by day and by night.
inline constexpr engine::Color dayLight{1, 1, 1, 0.5f};
inline constexpr engine::Color nightLight{0.7f, 0.75f, 1, 0.5f};
// The shade of a figure's far limbs.
inline constexpr engine::Color farLimb{0.78f, 0.78f, 0.78f, 1};
// The rows of the game log by what they tell.
namespace logRow {
inline constexpr engine::Color death{0.25f, 0.09f, 0.12f, 1};
inline constexpr engine::Color redirected{0.55f, 0.4f, 0.1f, 1};  // an execution sent elsewhere
inline constexpr engine::Color acted{0.1f, 0.16f, 0.28f, 1};
inline constexpr engine::Color success{0.16f, 0.42f, 0.24f, 1};
inline constexpr engine::Color failure{0.55f, 0.16f, 0.18f, 1};
inline constexpr engine::Color found{0.6f, 0.45f, 0.12f, 1};  // something found out
inline constexpr engine::Color revived{0.1f, 0.3f, 0.18f, 0.9f};
}  // namespace logRow

// ---- type scale: font sizes ----
namespace font {
inline constexpr float caption = 28;  // small print under or beside other text
inline constexpr float body = 36;     // running text, list rows, toasts
inline constexpr float button = 40;   // button captions
inline constexpr float title = 52;    // a dialog's question, a panel's title
inline constexpr float heading = 68;  // a screen's heading
}  // namespace font

// ---- sizes ----
inline constexpr float buttonHeight = 100;  // a standard button
inline constexpr float corner = 16;         // radius of rounded corners
inline constexpr float padding = 30;        // between a panel's edge and its content
inline constexpr float gap = 20;            // between neighbouring widgets

}  // namespace theme
