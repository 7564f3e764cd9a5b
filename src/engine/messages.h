// Every message text the engine raises, as CP932 bytes. The UTF-8 comment
// beside each constant shows the text; the bytes are what users see, so they
// must not be retyped by hand.
#pragma once

#include <string_view>

namespace vx::msg {

// The literal is split after "\x83" because a hex escape swallows every hex digit that follows it.
// Written as "\x83C", the C would join the escape and change the bytes. The same split is needed
// wherever a byte escape is followed by a letter from A to F.
inline constexpr std::string_view kDoubleByte =
    "\x82Q\x83o\x83"
    "C\x83g\x95\xB6\x8E\x9A\x82\xCD\x8Eg\x97p\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";  // ２バイト文字は使用できません
inline constexpr std::string_view
    kInvalidCharacter = "\x8Eg\x97p\x82\xC5\x82\xAB\x82\xC8\x82\xA2\x95\xB6\x8E\x9A\x82\xC5\x82"
                        "\xB7";  // 使用できない文字です
// The "\\" is the single byte 0x5C, here the trail byte of the double-byte character begun by
// \x95, so it must stay escaped.
inline constexpr std::string_view
    kBadNumber =
        "\x90\x94\x92l\x95\\\x8C\xBB\x82\xC9\x8C\xEB\x82\xE8\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82"
        "\xB7";  // 数値表現に誤りがあります
inline constexpr std::string_view
    kNumberFormat =
        "\x90\x94\x92l\x8C`"
        "\x8E\xAE\x82\xC9\x96\xE2\x91\xE8\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB7";  // 数値形式に問題があります
inline constexpr std::string_view kNameNotHere =
    "\x82\xB1\x82\xCC\x88\xCA\x92u\x82\xC9\x8E\xAF\x95\xCA\x8Eq\x82\xCD\x92u\x82\xAF\x82\xDC\x82"
    "\xB9\x82\xF1\x81i\x89\x89\x8EZ\x8Eq\x82\xAA\x95K\x97v\x82\xC5\x82\xB7\x81j";  // この位置に識別子は置けません（演算子が必要です）
inline constexpr std::string_view kOperatorNeeded =
    "\x89\x89\x8EZ\x8Eq\x82\xAA\x95K\x97v\x82\xC5\x82\xB7";  // 演算子が必要です
inline constexpr std::string_view kBadOperator =
    "\x89\x89\x8EZ\x8Eq\x82\xCC\x8Ew\x92\xE8\x82\xC9\x8C\xEB\x82\xE8\x82\xAA\x82\xA0\x82\xE8\x82"
    "\xDC\x82\xB7\x81I";  // 演算子の指定に誤りがあります！
inline constexpr std::string_view kBadRelation =
    "\x89\x89\x8EZ\x8Eq\x82\xCC\x97p\x96@"
    "\x82\xC9\x8C\xEB\x82\xE8\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB7";  // 演算子の用法に誤りがあります
inline constexpr std::string_view kUndefinedIdentifier =
    "\x96\xA2\x92\xE8\x8B`\x82\xCC\x8E\xAF\x95\xCA\x8Eq\x82\xC5\x82\xB7";  // 未定義の識別子です
inline constexpr std::string_view kBadFunctionCall =
    "\x8A\xD6\x90\x94\x82\xCC\x97p\x96@"
    "\x82\xC9\x8C\xEB\x82\xE8\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB7";  // 関数の用法に誤りがあります
inline constexpr std::string_view kEndsWithOperator =
    "\x8Cv\x8EZ\x8E\xAE\x82\xCC\x8D\xC5\x8C\xE3\x82\xAA\x89\x89\x8EZ\x8Eq\x82\xC5\x8FI\x82\xED\x82"
    "\xC1\x82\xC4\x82\xA2\x82\xDC\x82\xB7";  // 計算式の最後が演算子で終わっています
// The head ends with a space, and the text raised is whatever is put between this head and
// kCloseMissingTail.
inline constexpr std::string_view kCloseMissingHead = "'\x81j'\x82\xAA ";  // '）'が
inline constexpr std::string_view kCloseMissingTail =
    "\x8C\xC2\x91\xAB\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // 個足りません
// The Machine raises this when a stack would overflow, when a reduction has too few values, when
// values or calls are left over at the end, and when a function raises an empty message.
inline constexpr std::string_view kBadFormula =
    "\x8Cv\x8EZ\x8E\xAE\x82\xC9\x8C\xEB\x82\xE8\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB7";  // 計算式に誤りがあります
// Machine::handOver raises this when a ')' arrives with no parenthesis left open.
inline constexpr std::
    string_view
        kNoMatchingOpen =
            "\x91\xCE\x89\x9E\x82\xB7\x82\xE9'\x81i'"
            "\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // 対応する'（'がありません
// Machine::reduce raises this when finish meets a '(' still on the operator stack.
inline constexpr std::string_view kCloseMissing =
    "'\x81j'\x82\xAA\x91\xAB\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // '）'が足りません
// Machine::reduce raises this for a stacked code that is not a sign, a binary operator, a
// relation, a '(' or a call.
inline constexpr std::string_view kUndefinedOperator =
    "\x96\xA2\x92\xE8\x8B`\x82\xCC\x89\x89\x8EZ\x8Eq\x82\xC5\x82\xB7";  // 未定義の演算子です
inline constexpr std::string_view kZeroDivide =
    "0 \x82\xC9\x82\xE6\x82\xE9\x95\x82\x93\xAE\x8F\xAC\x90\x94\x93_\x90\x94\x8F\x9C\x8EZ";  // 0
                                                                                             // による浮動小数点数除算
inline constexpr std::string_view kInvalidOperation =
    "\x95s\x90\xB3\x82\xC8\x95\x82\x93\xAE\x8F\xAC\x90\x94\x93_"
    "\x90\x94\x89\x89\x8EZ\x96\xBD\x97\xDF";  // 不正な浮動小数点数演算命令
// fx::Combi raises this when a step of its loop passes INT64_MAX.
inline constexpr std::string_view
    kOverflow =
        "\x95\x82\x93\xAE\x8F\xAC\x90\x94\x93_\x90\x94\x82\xCC\x83I\x81[\x83o\x81["
        "\x83t\x83\x8D\x81[";  // 浮動小数点数のオーバーフロー
// fx::Div and fx::Mod raise this when the divisor is 0 as a 64-bit integer. MulDiv returns -1
// instead.
inline constexpr std::string_view kIntegerZeroDivide =
    "\x83[\x83\x8D\x82\xC9\x82\xE6\x82\xE9\x8F\x9C\x8EZ";  // ゼロによる除算
// Split after "\x83" because the 'f' that follows is a hex digit.
inline constexpr std::string_view kNoData =
    "\x8Cv\x8EZ\x91\xCE\x8F\xDB\x82\xC6\x82\xC8\x82\xE9\x83"
    "f\x81[\x83^\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // 計算対象となるデータがありません
inline constexpr std::string_view kDefinitionForm =
    "\x92\xE8\x8B`\x8C`"
    "\x8E\xAE\x82\xAA\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // 定義形式が正しくありません
inline constexpr std::string_view kNoDefinition =
    "\x92\xE8\x8B`\x8E\xAE\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // 定義式がありません
inline constexpr std::string_view
    kBadDefinition = "\x90\xB3\x82\xB5\x82\xAD\x82\xC8\x82\xA2\x92\xE8\x8B`"
                     "\x8E\xAE\x82\xC5\x82\xB7";  // 正しくない定義式です
// IdentifierTable::RecomputeDefinitions raises this at the first kind-0 entry that fails.
inline constexpr std::string_view kBadUserIdentifier =
    "\x83\x86\x81[\x83U\x81[\x92\xE8\x8B`"
    "\x8E\xAF\x95\xCA\x8Eq\x82\xAA\x95s\x90\xB3\x82\xC5\x82\xB7";  // ユーザー定義識別子が不正です
// Used by the identifier table for a calculator of its own class that reads itself.
inline constexpr std::string_view kCircularReference = "\x8Fz\x8A\xC2\x8EQ\x8F\xC6";  // 循環参照
inline constexpr std::string_view kNotNValEditEx =
    "NValEditEx\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // NValEditExではありません
inline constexpr std::string_view kNotNValEditExN =
    "NValEditExN\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // NValEditExNではありません
// IdentifierKind marks the NValEdit and NValLabel kinds as always failing, since they name no
// class.
inline constexpr std::string_view kNotNValEdit =
    "NValEdit\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // NValEditではありません
inline constexpr std::string_view kNotNValEditC =
    "NValEditC\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // NValEditCではありません
inline constexpr std::string_view kNotNValLabel =
    "NValLabel\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // NValLabelではありません
inline constexpr std::string_view kNotCheckBox =
    "CheckBox\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // CheckBoxではありません
inline constexpr std::string_view kNotRadioButton =
    "RadioButton\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // RadioButtonではありません
inline constexpr std::string_view kNotListBox =
    "ListBox\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // ListBoxではありません
inline constexpr std::string_view kNotComboBox =
    "ComboBox\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // ComboBoxではありません
inline constexpr std::string_view kNotSpeedButton =
    "SpeedButton\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // SpeedButtonではありません
inline constexpr std::string_view kNotRadioGroup =
    "RadioGroup\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // RadioGroupではありません
// VLookup raises this for an empty table. The split before "B" keeps that hex digit out of the
// "\x81" escape.
inline constexpr std::string_view kBadLookupTable =
    "VLookupTable\x82\xCC\x8Ew\x92\xE8\x82\xAA\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82\xDC\x82"
    "\xB9\x82\xF1\x81"
    "B";  // VLookupTableの指定が正しくありません。
// VLookup raises this when x is below every key the search compared.
inline constexpr std::string_view kNoMatchingData =
    "\x8AY\x93\x96\x82\xB7\x82\xE9"
    "Data\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // 該当するDataがありません
// VLookup raises this before reading a column that is negative or past the end of a visited row.
// It is split before "B" for the same reason as kBadLookupTable.
inline constexpr std::string_view kBadLookupColumn =
    "VLookupTable\x82\xCC\x97\xF1\x8Ew\x92\xE8\x82\xAA\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82"
    "\xDC\x82\xB9\x82\xF1\x81"
    "B";  // VLookupTableの列指定が正しくありません。

// Short failure texts of the finance functions (their whole message).
inline constexpr std::string_view kPayment = "Payment";
// These texts are plain ASCII, so, unlike those above, they need no CP932 escapes.
inline constexpr std::string_view kFutureValue = "FutureValue";
inline constexpr std::string_view kPresentValue = "PresentValue";
inline constexpr std::string_view kNumberOfPeriods = "NumberOfPeriods";
inline constexpr std::string_view kInterestRate = "InterestRate";
inline constexpr std::string_view kInterestPayment = "InterestPayment";
inline constexpr std::string_view kPeriodPayment = "PeriodPayment";
inline constexpr std::string_view kNetPresentValue = "NetPresentValue";
inline constexpr std::string_view kInternalRateOfReturn = "InternalRateOfReturn";
inline constexpr std::string_view kSLNDepreciation = "SLNDepreciation";

}  // namespace vx::msg
