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
inline constexpr engine::Color panelBorder{0.32f, 0.32f, 0.4f, 1};
// Selection, highlights, the one action a screen is about.
inline constexpr engine::Color accent{0.85f, 0.62f, 0.2f, 1};
// Buttons that confirm (OK, yes, buy) and that cancel (NO, back, close).
inline constexpr engine::Color confirm{0.18f, 0.55f, 0.3f, 1};
inline constexpr engine::Color cancel{0.62f, 0.2f, 0.2f, 1};
// Text on panels and buttons; secondary text (hints, times, counts).
inline constexpr engine::Color text{1, 1, 1, 1};
inline constexpr engine::Color mutedText{0.62f, 0.62f, 0.68f, 1};
// Players with premium status.
inline constexpr engine::Color gold{1.0f, 0.84f, 0.0f, 1};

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
