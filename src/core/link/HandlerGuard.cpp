/*
 * Gives the fixed text that goes before a failure's message for each kind.
 */
#include "core/link/HandlerGuard.h"

std::string_view guardPrefix(GuardLine kind) {
  switch (kind) {
    case GuardLine::Err: return "ERR - ";
    case GuardLine::Error: return "ERROR!!! - ";
    case GuardLine::Plain: break;
  }
  return "";
}
