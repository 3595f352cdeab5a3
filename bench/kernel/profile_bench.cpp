// What start-up and exit spend on the settings file: every key read from a full
// BIOINFO.INI (each read opens and parses the file), and every key written back.
#include "kernel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Holds bare pointers, which suits the string literals of the table below, as they last for the
// whole run.
struct Key {
    const char* section;
    const char* key;
    const char* value;
};

// Both benchmarks and ConfigFolder walk this table, so a new row changes the work of one
// iteration, now 30 keys. WriteAllSettings finds the row to vary by the key State.
const Key kSettings[] = {
    {"Biorhythm", "State", "1"},          {"Biorhythm", "SuperUserBirthday", "1990,05,10"},
    {"Biorhythm", "PartnerBirthday", "1990,01,01"}, {"Biorhythm", "DisplayDate", "1"},
    {"Biorhythm", "SaveInformation", "1"}, {"Biorhythm", "Position", "10,10,600,400"},
    {"Biorhythm", "IncreaseDays", "30,30"}, {"Biorhythm", "UseHangul", "1,1"},
    {"Biorhythm", "ShowPartner", "0"},
    {"Biorhythm", "Users", "7C6050A,7C60101,7C6050A,7C60101,7C6050A,7C60101,7C6050A,7C60101"},
    {"Color", "BioColors", "0000FF,008000,FF0000"}, {"Color", "BiobkColor", "1"},
    {"Color", "BioFrameColor", "8"},       {"Color", "BioStateColor", "7"},
    {"Color", "PartnerMode", "1"},         {"Color", "PartnerColor", "13"},
    {"Printer", "UsedFont1", "Times New Roman"}, {"Printer", "UsedFont2", "Courier New"},
    {"Printer", "UsedFont3", "Arial"},     {"Printer", "FontHeight", "2.800,1.400,1.800"},
    {"Printer", "BoxSize", "90,45"},       {"Printer", "LineWidth", "2"},
    {"Printer", "ShowDanger", "1"},        {"Printer", "FontSize", "0.620,0.600,0.590"},
    {"Printer", "InfoTextPos", "3,2"},     {"Printer", "TitlePosition", "5"},
    {"Printer", "BioBoxPos", "0.660"},     {"Printer", "TextPosition", "4"},
    {"Printer", "TextGap", "1.60,2.80,2.00,1.20,1.20"}, {"Printer", "PLineStyle", "1,0"},
};

// Gives a benchmark its own settings folder, filled with the whole table before timing starts and
// deleted when the benchmark function returns.
class ConfigFolder {
  public:
    ConfigFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kernel-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place and returns a pointer into pattern, so pattern must be
        // writable and root_ must copy the name before the string dies.
        root_ = ::mkdtemp(pattern.data());
        ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        // Runs after XDG_CONFIG_HOME is set, so that the settings go to the temporary folder and
        // not to the user's own.
        for (const auto& k : kSettings) WritePrivateProfileString(k.section, k.key, k.value, "BIOINFO.INI");
    }
    ~ConfigFolder() { std::filesystem::remove_all(root_); }

  private:
    std::filesystem::path root_;
};

void ReadAllSettings(benchmark::State& state) {
    ConfigFolder folder;
    // The longest value in the table, Users, has 63 characters, so with its terminator it fits. A
    // longer row would need a larger buffer here and in the size passed below.
    char buffer[80];
    for (auto _ : state)
        for (const auto& k : kSettings)
            benchmark::DoNotOptimize(GetPrivateProfileString(k.section, k.key, "", buffer, 80, "BIOINFO.INI"));
}
BENCHMARK(ReadAllSettings);

void WriteAllSettings(benchmark::State& state) {
    ConfigFolder folder;
    // Counting from 0 makes the first State differ from the "1" that ConfigFolder stored. The
    // values then run 0, 1, 2, 0, so no round repeats the one before.
    int round = 0;
    for (auto _ : state) {
        // A changed value each round, so that every write really replaces the file.
        std::string stateValue = std::to_string(round++ % 3);
        // The string_view comparison looks at characters; comparing the two pointers would depend
        // on whether the compiler merges equal literals.
        for (const auto& k : kSettings)
            WritePrivateProfileString(k.section, k.key, std::string_view(k.key) == "State" ? stateValue.c_str() : k.value,
                                      "BIOINFO.INI");
    }
}
BENCHMARK(WriteAllSettings)->Unit(benchmark::kMillisecond);

} // namespace
