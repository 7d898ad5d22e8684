#include <QRegularExpression>
#include <QString>
#include <map>
#include <set>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/scene/Label.h"
#include "play/LevelFixture.h"

namespace lumarix {
namespace {

/// Tries texts on one label of the real level screen, each of them once.
class Fitting {
public:
    explicit Fitting(Label& label) : label(label) {}

    void Expect(const std::string& text, const std::filesystem::path& level) {
        if (!tried.insert(text).second) return;
        for (const auto& [marker, extension] : {std::pair{kImageMarker, ".jpg"}, {kSoundMarker, ".mp3"}}) {
            if (!text.starts_with(marker)) continue;
            tried.erase(text);  // every level has its own copy of the file
            EXPECT_TRUE(exists(level.parent_path() / (text.substr(marker.size()) + extension))) << text << level;
            return;
        }
        label.SetText(text);
        EXPECT_TRUE(label.Fits()) << text << " in " << level.filename();
    }

private:
    Label& label;
    std::set<std::string> tried;
};

/// What a player skims a cell by: its letters and digits, without case, accents, phrase marks or brackets.
std::string Reading(const std::string& text) {
    static const QRegularExpression brackets(R"(\(.*?\))");
    const QString folded =
        QString::fromStdString(text).remove(brackets).normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString reading;
    for (const QChar letter : folded) {
        if (letter.isLetterOrNumber()) {
            reading += letter;
        } else if (!letter.isMark() && letter.category() != QChar::Other_Format && !reading.endsWith(' ')) {
            reading += ' ';
        }
    }
    return reading.trimmed().toStdString();
}

/// Every level file that the cloud serves, in every language, with its path.
std::vector<std::pair<std::filesystem::path, Task>> ShippedTasks() {
    std::vector<std::pair<std::filesystem::path, Task>> tasks;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(Resources::Folder().parent_path() / "content" / "Tasks")) {
        if (file.path().extension() == ".json") tasks.emplace_back(file, Task::FromJson(ReadFile(file).value()));
    }
    return tasks;
}

bool IsMedium(const std::string& cell) { return cell.starts_with(kImageMarker) || cell.starts_with(kSoundMarker); }

using ShippedLevels = LevelFixture;

TEST_F(ShippedLevels, EveryLevelInEveryLanguageIsPlayableAndFitsTheScreen) {
    Open(RecordAfter(3));
    Fitting question(Logic().Find("questionTXT"));
    Fitting title(Inner().FirstItem->Find("description"));
    Fitting answer(Outer().FirstItem->Find("description"));

    int files = 0;
    for (const auto& [file, task] : ShippedTasks()) {
        ++files;
        EXPECT_EQ(task.FindDefect(), "") << file;
        question.Expect(task.Question, file);
        for (const QuestionItem& item : task.QuestionItemArray) {
            title.Expect(item.Title, file);
            answer.Expect(item.Answer, file);
        }
    }
    EXPECT_GT(files, 0);
}

TEST_F(ShippedLevels, NoTwoCellsOfARingReadAlike) {
    EXPECT_EQ(Reading("Λίρα (£)"), Reading("λιρα"));
    EXPECT_NE(Reading("Liră sterlină"), Reading("Liră"));
    for (const auto& [file, task] : ShippedTasks()) {
        std::map<std::string, std::string> titles, answers;
        for (const QuestionItem& item : task.QuestionItemArray) {
            for (const auto& [ring, cell] : {std::pair{&titles, &item.Title}, {&answers, &item.Answer}}) {
                if (IsMedium(*cell)) continue;
                const auto [first, isNew] = ring->emplace(Reading(*cell), *cell);
                EXPECT_TRUE(isNew) << *cell << " reads as " << first->second << " in " << file.filename();
            }
        }
    }
}

}  // namespace
}  // namespace lumarix
