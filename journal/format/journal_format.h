#pragma once
// The journal's own file, FILE.lab.json: a JSON object of the format
// "projectile-lab-journal", version 2 (version 1 files are read too), with
// the pupil's texts and the rows (doc/journal-format.md). What every front
// end of the journal reads and writes alike: the names, the limit of the
// file's size and the sentences that refuse a file.

#include <cstdint>
#include <string>
#include <string_view>

namespace lab::journal {

// The file's name ends with this; the file dialogs offer it.
inline constexpr char JournalSuffix[] = ".lab.json";
inline constexpr char JournalFormat[] = "projectile-lab-journal";
// The version written; every version from 1 to it is read.
inline constexpr int JournalVersion = 2;
// A larger file is refused before it is read.
inline constexpr std::int64_t MaxJournalFileBytes = 4 * 1024 * 1024;

// "Не удалось открыть журнал «NAME»: WHY." The name as it is, a "%1" in it
// too.
std::string OpenRefusal(std::string_view fileName, std::string_view why);

// Why a file larger than MaxJournalFileBytes is not read.
inline constexpr std::string_view FileTooLarge =
    "файл больше 4 МБ, журнал не бывает таким большим; файл не прочитан";

// "Не удалось сохранить журнал «NAME»: WHY. Прежний файл, если он был, не
// изменён."
std::string SaveRefusal(std::string_view fileName, std::string_view why);

}  // namespace lab::journal
