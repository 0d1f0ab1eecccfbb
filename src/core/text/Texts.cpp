/*
 * Holds the shared string-table service; use() must run before get(), because tables() throws
 * while none is set.
 */
#include "core/text/Texts.h"

#include <stdexcept>

void Texts::use(std::shared_ptr<services::StringTables> tables) { tables_ = std::move(tables); }

services::StringTables& Texts::tables() {
  if (!tables_) throw std::logic_error("Texts: no string tables in use");
  return *tables_;
}

std::string Texts::get(std::string_view table, std::string_view key) { return tables().text(table, key); }
