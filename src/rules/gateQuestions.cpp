/*
 * Picks one of five fixed questions and splits its answer text into button labels; the drawn
 * number also names the right button.
 */
#include "rules/gateQuestions.h"

#include <array>

namespace torvela {
namespace {

struct Entry {
    const char* question;
    const char* answers;
};

// Question q has its product in place q.
constexpr std::array entries{
    Entry{"７×８＝？", "56 48 54 63 64"}, Entry{"６×９＝？", "45 54 56 63 48"},
    Entry{"８×６＝？", "42 56 48 46 54"}, Entry{"９×７＝？", "72 56 64 63 54"},
    Entry{"６×７＝？", "36 48 49 35 42"},
};

} // namespace

GateQuestion drawGateQuestion(const Draw& draw)
{
    const int number = draw(1, entries.size());
    // Drawing 3 gives index 2, 8×6, whose third answer is 48. Reordering entries or answers breaks
    // this match.
    const Entry& entry = entries.at(number - 1);
    return {QString("次の問題に答えてください。") + entry.question, QString(entry.answers).split(' '),
            number};
}

} // namespace torvela
