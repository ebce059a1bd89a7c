#include "vunap/HelpTopics.h"

#include <array>

namespace vunap {
namespace {

constexpr std::array kBLeft = {
    HelpLine{2, "●Ｂ変換（左Ｏ）<バラ買い理論のパターンで削減変換＝２等以上が当る>"},
    HelpLine{14, "Ｂ変換（右Ｏ）より多いパターン数になります。　"},
    HelpLine{26, "有効パターンは・・・・"},
    HelpLine{38, "W1T2: W1T3: W1T4: W2T1: W2T2: W2T3: W3: W3T1: W3T2"},
    HelpLine{50, "W4: W4T1: W5: W5T1: W6: W7: W8: T3: T4: T5"},
};

constexpr std::array kBRight = {
    HelpLine{0, "●Ｂ変換（右Ｏ）<バラ買い理論のパターンで削減変換＝本命優先で削減>"},
    HelpLine{9, "本命、対抗を入力しないと意味がありません。（（左Ｏ）より少ないパターン数）　"},
    HelpLine{18, "有効パターンは・・・ W1T4:W1T5:W1T6:W1T7:W1T8:W1T9:W1T10:W2T3:W2T4:W2T6:W2T7:W2T8"},
    HelpLine{27, "W2T9:W3T1:W3T2:W3T3:W3T5:W3T6:W3T7:W3T8:W4T1:W4T2:W4T3:W4T4:W4T5:W4T6:W4T7"},
    HelpLine{36, "W4T8:W5:W5T1:W5T2:W5T3:W5T4:W5T5:W5T6:W5T7:W6:W6T1:W6T2:W6T3:W6T4:W6T5:W6T6"},
    HelpLine{45, "W7:W7T1:W7T2:W7T3:W7T4:W7T5:W7T6:W8:W8T1:W8T2:W8T3:W8T4:W8T5:W9:W9T1:W9T2:W9T3"},
    HelpLine{54, "W9T4:W10:W10T1:W10T2:W10T3:W11:W11T1:W11T2:W12:W12T1:W13:T5:T6:T7:T8:T9:T10:T11"},
};

constexpr std::array kNewBLeft = {
    HelpLine{2, "●新Ｂ変換（左Ｏ）<新バラ買い理論のパターンで削減変換＝３等以上が当る>"},
    HelpLine{14, "新Ｂ変換（右Ｏ）より多いパターン数になります。）"},
    HelpLine{26, "有効パターンは・・・ W3T4: W5： W6: W7"},
};

constexpr std::array kNewBRight = {
    HelpLine{2, "●新Ｂ変換（右Ｏ）<新バラ買い理論のパターンで削減変換＝本命優先で削減>"},
    HelpLine{14, "本命、対抗を入力しないと意味がありません。（（左Ｏ）より少ないパターン数）"},
    HelpLine{26, "有効パターンは・・・  W7T4: W8: W13"},
};

constexpr std::array kH = {
    HelpLine{2, "●Ｈ変換  <作者が作成したプログラムで削減>"},
    HelpLine{14, "基本的にレベル(1-18)(下の▲▼で削減率を調整)が多い程当る確率が高い。　"},
    HelpLine{26, "本命優先で削減率も更に高くできます｡(上の▲▼で削減率を調整)"},
    HelpLine{38, " （0-9の段階があり多い程削減後の数は少ない。0はこの削減は未使用です｡)"},
    HelpLine{50, "有効パターンは、ＷＸ２＋ＴＸ３が２８以下。（２６以上の時、一部は変換不可） "},
};

constexpr std::array kMiddleArrows = {
    HelpLine{2, "●中央の▲▼ボタン<Ｈ変換に有効>"},
    HelpLine{14, "<上の▲▼ボタン>本命構成比を高めて削減率を高くできます｡　"},
    HelpLine{26, " (0-9の段階があり多い程削減後の数は少ない。0はこの削減は未使用です｡)"},
    HelpLine{38, "<下の▲▼ボタン>削減率を調整できます｡"},
    HelpLine{50, " (基本的にレベル(1-18)が多い程当る確率が高いが、削減後の数は多い｡) "},
};

const std::array<HelpTopic, kHelpTopicCount> kTopics = {
    HelpTopic{kBLeft, 9, true, true},    HelpTopic{kBRight, 8, false, true},
    HelpTopic{kNewBLeft, 9, true, true}, HelpTopic{kNewBRight, 9, true, true},
    HelpTopic{kH, 9, true, false},       HelpTopic{kMiddleArrows, 9, true, false},
};

}  // namespace

const HelpTopic& helpTopic(int topic) {
    return kTopics.at(topic);
}

}  // namespace vunap
