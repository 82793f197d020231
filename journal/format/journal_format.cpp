/*
 * Words the refusals to open and to save; each adds the final full stop itself, so `why` comes
 * without one.
 */
#include "journal/format/journal_format.h"

namespace lab::journal {

std::string OpenRefusal(std::string_view fileName, std::string_view why) {
  return "Не удалось открыть журнал «" + std::string(fileName) + "»: " + std::string(why) + ".";
}

std::string SaveRefusal(std::string_view fileName, std::string_view why) {
  return "Не удалось сохранить журнал «" + std::string(fileName) + "»: " + std::string(why) +
         ". Прежний файл, если он был, не изменён.";
}

}  // namespace lab::journal
