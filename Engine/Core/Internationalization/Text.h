#pragma once

// FText: text shown to players. It keeps a culture-invariant source string (what keys and saves
// use) and builds its display string for the current culture: a translation looked up by
// namespace and key, numbers with the culture's separators, formatted patterns re-run with the
// displays of their arguments. Displays refresh by themselves when the culture changes.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Culture.h"
#include "Misc/Optional.h"
#include "UObject/NameTypes.h"

#include <iosfwd>
#include <memory>
#include <type_traits>
#include <utility>

class FText;
class FFormatArgumentValue;
class FTextHistory;

using FFormatOrderedArguments = TArray<FFormatArgumentValue>;
using FFormatNamedArguments = TMap<FString, FFormatArgumentValue>;

namespace ETextFlag
{
enum Type : uint32
{
	Transient = 1 << 0,
	CultureInvariant = 1 << 1,
	InitializedFromString = 1 << 2,
};
}

namespace ETextComparisonLevel
{
enum Type
{
	Default,
	// Primary and Secondary ignore case.
	Primary,
	Secondary,
	Tertiary,
	Quaternary,
	Quinary,
};
}

enum class ETextIdenticalModeFlags : uint8
{
	None = 0,
	// Texts with the same namespace and key are identical even when built separately.
	DeepCompare = 1 << 0,
	// Culture-invariant texts with the same string are identical.
	LexicalCompareInvariants = 1 << 1,
};

constexpr ETextIdenticalModeFlags operator|(ETextIdenticalModeFlags A, ETextIdenticalModeFlags B)
{
	return ETextIdenticalModeFlags(uint8(A) | uint8(B));
}

constexpr bool EnumHasAnyFlags(ETextIdenticalModeFlags Flags, ETextIdenticalModeFlags Contains)
{
	return (uint8(Flags) & uint8(Contains)) != 0;
}

enum ERoundingMode
{
	HalfToEven,
	HalfFromZero,
	HalfToZero,
	FromZero,
	ToZero,
	ToNegativeInfinity,
	ToPositiveInfinity,
};

struct CORE_API FNumberFormattingOptions
{
	bool AlwaysSign = false;
	bool UseGrouping = true;
	ERoundingMode RoundingMode = ERoundingMode::HalfToEven;
	int32 MinimumIntegralDigits = 1;
	int32 MaximumIntegralDigits = 324;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	FNumberFormattingOptions& SetAlwaysSign(bool bInValue) { AlwaysSign = bInValue; return *this; }
	FNumberFormattingOptions& SetUseGrouping(bool bInValue) { UseGrouping = bInValue; return *this; }
	FNumberFormattingOptions& SetRoundingMode(ERoundingMode InValue) { RoundingMode = InValue; return *this; }
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 InValue) { MinimumIntegralDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 InValue) { MaximumIntegralDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 InValue) { MinimumFractionalDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 InValue) { MaximumFractionalDigits = InValue; return *this; }

	bool IsIdentical(const FNumberFormattingOptions& Other) const;

	static const FNumberFormattingOptions& DefaultWithGrouping();
	static const FNumberFormattingOptions& DefaultNoGrouping();
};

class CORE_API FText
{
public:
	FText() = default;
	FText(const FText&) = default;
	FText(FText&&) noexcept = default;
	FText& operator=(const FText&) = default;
	FText& operator=(FText&&) noexcept = default;

	static const FText& GetEmpty();

	// Not localised: the display is the string itself.
	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(const FName& Name);
	static FText AsCultureInvariant(const FString& String);
	static FText AsCultureInvariant(FString&& String);
	static FText AsCultureInvariant(const FText& Text);
	// A localised text: translated through its namespace and key, Source when untranslated.
	static FText AsLocalizable_Advanced(const FString& Namespace, const FString& Key, const FString& Source);
	// The same source under another namespace and key.
	static FText ChangeKey(const FString& Namespace, const FString& Key, const FText& Text);

	// Numbers in the culture's style ("1,234.5" in English, "1.234,5" in German). Without
	// options: grouping on, up to 3 fractional digits. Without a culture: the current one,
	// followed when it changes.
	static FText AsNumber(float Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(double Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(int8 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(int16 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(int32 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(int64 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(uint8 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(uint16 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(uint32 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsNumber(uint64 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	// Val × 100 with the culture's percent sign; without options no fractional digits.
	static FText AsPercent(float Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	static FText AsPercent(double Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);

	// "{0}" / "{Name}" placeholders filled with the arguments' displays; "`{" writes a brace.
	// Unknown placeholders stay as written.
	static FText Format(const FText& Pattern, const FFormatNamedArguments& Arguments);
	static FText Format(const FText& Pattern, const FFormatOrderedArguments& Arguments);
	template <typename... ArgTypes>
		requires((std::is_constructible_v<FFormatArgumentValue, ArgTypes> && ...) && sizeof...(ArgTypes) > 0)
	static FText Format(const FText& Pattern, ArgTypes&&... Args);
	template <typename... ArgTypes>
	static FText FormatOrdered(const FText& Pattern, ArgTypes&&... Args);
	// FormatNamed(Pattern, TEXT("Name"), Value, TEXT("Other"), Value2, ...).
	template <typename... ArgTypes>
	static FText FormatNamed(const FText& Pattern, ArgTypes&&... Args);

	static FText TrimPreceding(const FText& Text);
	static FText TrimTrailing(const FText& Text);
	static FText TrimPrecedingAndTrailing(const FText& Text);

	// The display string for the current culture. The reference lives as long as the text; its
	// contents follow culture and translation changes.
	const FString& ToString() const;
	// The culture-invariant source string.
	FString BuildSourceString() const;

	bool IsEmpty() const { return ToString().IsEmpty(); }
	bool IsEmptyOrWhitespace() const;
	bool IsNumeric() const { return ToString().IsNumeric(); }
	bool IsTransient() const { return (Flags & ETextFlag::Transient) != 0; }
	bool IsCultureInvariant() const { return (Flags & ETextFlag::CultureInvariant) != 0; }
	bool IsInitializedFromString() const { return (Flags & ETextFlag::InitializedFromString) != 0; }
	bool IsFromStringTable() const { return false; }
	bool ShouldGatherForLocalization() const;

	// Compare the displays; Default compares exactly, Primary/Secondary ignore case.
	bool EqualTo(const FText& Other, ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	bool EqualToCaseIgnored(const FText& Other) const { return EqualTo(Other, ETextComparisonLevel::Primary); }
	int32 CompareTo(const FText& Other, ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	int32 CompareToCaseIgnored(const FText& Other) const { return CompareTo(Other, ETextComparisonLevel::Primary); }
	// The same text instance (copies included), not merely the same letters.
	bool IdenticalTo(const FText& Other, ETextIdenticalModeFlags CompareModeFlags = ETextIdenticalModeFlags::None) const;

	FText ToUpper() const;
	FText ToLower() const;

private:
	friend class FTextInspector;
	friend class FTextHistory;

	FText(std::shared_ptr<const FTextHistory> InHistory, uint32 InFlags);
	static FText FormatOrderedImpl(const FText& Pattern, FFormatOrderedArguments&& Arguments);
	static FText FormatNamedImpl(const FText& Pattern, FFormatNamedArguments&& Arguments);
	// AsNumber and AsPercent: a transient text that formats Value again when the culture changes.
	static FText MakeNumberText(const FFormatArgumentValue& Value, const FNumberFormattingOptions* Options, const FCulturePtr& TargetCulture, bool bPercent);

	std::shared_ptr<const FTextHistory> History;
	uint32 Flags = 0;
};

// One argument of FText::Format: a number (formatted for the culture) or a text.
class CORE_API FFormatArgumentValue
{
public:
	enum class EType : uint8
	{
		Int,
		UInt,
		Float,
		Double,
		Text,
	};

	FFormatArgumentValue() : Type(EType::Text) {}
	FFormatArgumentValue(int32 Value) : Type(EType::Int), IntValue(Value) {}
	FFormatArgumentValue(int64 Value) : Type(EType::Int), IntValue(Value) {}
	FFormatArgumentValue(uint32 Value) : Type(EType::UInt), UIntValue(Value) {}
	FFormatArgumentValue(uint64 Value) : Type(EType::UInt), UIntValue(Value) {}
	FFormatArgumentValue(float Value) : Type(EType::Float), FloatValue(Value) {}
	FFormatArgumentValue(double Value) : Type(EType::Double), DoubleValue(Value) {}
	FFormatArgumentValue(const FText& Value) : Type(EType::Text), TextValue(Value) {}
	FFormatArgumentValue(FText&& Value) : Type(EType::Text), TextValue(std::move(Value)) {}
	// Plain strings pass as culture-invariant texts.
	FFormatArgumentValue(const FString& Value) : Type(EType::Text), TextValue(FText::AsCultureInvariant(Value)) {}
	FFormatArgumentValue(const TCHAR* Value) : Type(EType::Text), TextValue(FText::AsCultureInvariant(FString(Value))) {}

	EType GetType() const { return Type; }
	int64 GetIntValue() const { return IntValue; }
	uint64 GetUIntValue() const { return UIntValue; }
	float GetFloatValue() const { return FloatValue; }
	double GetDoubleValue() const { return DoubleValue; }
	const FText& GetTextValue() const { return TextValue; }

	// The value as it shows in the given culture (numbers with the culture's separators).
	FString ToFormattedString(const FCulture& Culture) const;
	// As ToFormattedString, from the arguments' source strings in the invariant culture.
	FString ToSourceString() const;

private:
	EType Type;
	int64 IntValue = 0;
	uint64 UIntValue = 0;
	float FloatValue = 0.0f;
	double DoubleValue = 0.0;
	FText TextValue;
};

// Reads what a text is made of, for serialisation and tools.
class CORE_API FTextInspector
{
public:
	// Set only for localised texts.
	static TOptional<FString> GetNamespace(const FText& Text);
	static TOptional<FString> GetKey(const FText& Text);
	static FString GetSourceString(const FText& Text) { return Text.BuildSourceString(); }
	static const FString& GetDisplayString(const FText& Text) { return Text.ToString(); }
	static uint32 GetFlags(const FText& Text) { return Text.Flags; }
};

template <typename... ArgTypes>
	requires((std::is_constructible_v<FFormatArgumentValue, ArgTypes> && ...) && sizeof...(ArgTypes) > 0)
FText FText::Format(const FText& Pattern, ArgTypes&&... Args)
{
	return FormatOrdered(Pattern, std::forward<ArgTypes>(Args)...);
}

template <typename... ArgTypes>
FText FText::FormatOrdered(const FText& Pattern, ArgTypes&&... Args)
{
	FFormatOrderedArguments Arguments;
	Arguments.Reserve(int32(sizeof...(ArgTypes)));
	(Arguments.Add(FFormatArgumentValue(std::forward<ArgTypes>(Args))), ...);
	return FormatOrderedImpl(Pattern, std::move(Arguments));
}

namespace TextPrivate
{
inline void AddNamedArguments(FFormatNamedArguments&)
{
}

template <typename NameType, typename ValueType, typename... RestTypes>
void AddNamedArguments(FFormatNamedArguments& Arguments, NameType&& Name, ValueType&& Value, RestTypes&&... Rest)
{
	Arguments.Add(FString(std::forward<NameType>(Name)), FFormatArgumentValue(std::forward<ValueType>(Value)));
	AddNamedArguments(Arguments, std::forward<RestTypes>(Rest)...);
}
}

template <typename... ArgTypes>
FText FText::FormatNamed(const FText& Pattern, ArgTypes&&... Args)
{
	static_assert(sizeof...(ArgTypes) % 2 == 0, "FormatNamed takes name and value pairs");
	FFormatNamedArguments Arguments;
	TextPrivate::AddNamedArguments(Arguments, std::forward<ArgTypes>(Args)...);
	return FormatNamedImpl(Pattern, std::move(Arguments));
}

// Lets test failures print the display string.
CORE_API void PrintTo(const FText& Text, std::ostream* Stream);

// Localised text literals. LOCTEXT needs LOCTEXT_NAMESPACE defined where it is used.
#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) \
	FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(TEXT(InTextLiteral), TEXT(InNamespace), TEXT(InKey))
#define LOCTEXT(InKey, InTextLiteral) NSLOCTEXT(LOCTEXT_NAMESPACE, InKey, InTextLiteral)
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(FString(TEXT(InTextLiteral)))

#include "Internationalization/Internationalization.h"
