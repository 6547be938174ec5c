/*
 * Implements texts as shared pointers to constant histories, each able to produce a source string
 * and a display string. The factory functions choose the history: plain string, localized literal,
 * number, filled pattern or case change. ToString asks the history for its display, and
 * culture-dependent histories rebuild theirs when the text revision differs from the cached one.
 * Histories that wrap other texts ask those for their strings in turn, so a change of language
 * reaches nested texts. Numbers are split into decimal digits, rounded, then written with a
 * culture's symbols. A text without a history reads as empty.
 */
#include "Internationalization/Text.h"

#include "Containers/Map.h"
#include "Internationalization/Internationalization.h"
#include "Internationalization/TextLocalizationManager.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

// What a text is made of. Histories never change after construction; culture-dependent ones
// cache their display and rebuild it when the text revision moves on.
class FTextHistory
{
public:
	virtual ~FTextHistory() = default;

	// Built anew on each call, without the cache that the display string has.
	virtual FString BuildSourceString() const = 0;
	// Null means the text has no translation identity. A history that overrides this must override
	// GetKey too, because IdenticalTo checks only the namespaces before it reads the keys.
	virtual const FString* GetNamespace() const { return nullptr; }
	virtual const FString* GetKey() const { return nullptr; }

	// The reference points into this history, and a rebuild after a revision change assigns to the
	// same string. Copy the result to keep it across a culture change.
	const FString& GetDisplayString() const
	{
		if (!IsCultureDependent())
		{
			return GetFixedDisplayString();
		}
		// Read before the build, so if the revision moves on meanwhile, the cache carries the
		// older number and the next call rebuilds.
		const uint64 Revision = FTextLocalizationManager::Get().GetTextRevision();
		std::lock_guard Lock(CacheMutex);
		if (CachedRevision != Revision)
		{
			// Runs with CacheMutex held, and nested texts lock their own mutexes inside it. A
			// history can only wrap texts that existed before it, so this nesting cannot loop
			// back.
			CachedDisplay = BuildDisplayString();
			CachedRevision = Revision;
		}
		return CachedDisplay;
	}

protected:
	virtual bool IsCultureDependent() const { return true; }
	// Reached only when IsCultureDependent returns false; a class that returns false should
	// override this, as the cache is not filled for it.
	virtual const FString& GetFixedDisplayString() const { return CachedDisplay; }
	virtual FString BuildDisplayString() const = 0;

	static const FString& GetDisplayOf(const FText& Text) { return Text.ToString(); }

private:
	mutable std::mutex CacheMutex;
	mutable FString CachedDisplay;
	// Zero stands for "not built yet": the first display is built because the text revision
	// differs from it.
	mutable uint64 CachedRevision = 0;
};

namespace TextPrivate
{
// A plain string: the display is the source.
class FTextHistory_Base final : public FTextHistory
{
public:
	explicit FTextHistory_Base(FString InSource) : Source(std::move(InSource)) {}

	FString BuildSourceString() const override { return Source; }

protected:
	// Returning false bypasses the lock and the cache, so ToString hands out Source directly.
	bool IsCultureDependent() const override { return false; }
	const FString& GetFixedDisplayString() const override { return Source; }
	FString BuildDisplayString() const override { return Source; }

private:
	FString Source;
};

// A localised literal: translated through namespace and key.
class FTextHistory_Localized final : public FTextHistory
{
public:
	FTextHistory_Localized(FString InNamespace, FString InKey, FString InSource)
		: Namespace(std::move(InNamespace)), Key(std::move(InKey)), Source(std::move(InSource))
	{
	}

	FString BuildSourceString() const override { return Source; }
	// Non-null even when the namespace is an empty string; the pointer, not its content, marks a
	// text as localized.
	const FString* GetNamespace() const override { return &Namespace; }
	const FString* GetKey() const override { return &Key; }

protected:
	FString BuildDisplayString() const override
	{
		FString Translation;
		// The source literal is the fallback, so a text without a translation still reads
		// sensibly.
		return FTextLocalizationManager::Get().FindLocalizedString(Namespace, Key, Translation) ? Translation : Source;
	}

private:
	FString Namespace;
	FString Key;
	FString Source;
};

// Digits of a number before formatting: sign, integral digits and fractional digits.
struct FDecimalDigits
{
	// Kept apart from the digits, so rounding works on the magnitude and the directed modes can
	// look at the sign.
	bool bNegative = false;
	std::string Integral;
	// Leading zeros count here: 0.05 has Integral "0" and Fraction "05".
	std::string Fraction;
	// Set for infinities and NaN, which are written as they are.
	const TCHAR* Special = nullptr;
};

FDecimalDigits DigitsOf(uint64 Value, bool bNegative)
{
	FDecimalDigits Digits;
	Digits.bNegative = bNegative;
	Digits.Integral = std::to_string(Value);
	return Digits;
}

FDecimalDigits DigitsOfSigned(int64 Value)
{
	// Magnitude computed unsigned so INT64_MIN does not overflow.
	const uint64 Magnitude = Value < 0 ? uint64(0) - uint64(Value) : uint64(Value);
	// For -5 the unsigned subtraction wraps around to 5, and the sign travels separately.
	return DigitsOf(Magnitude, Value < 0);
}

// The shortest decimal spelling that reads back as the same value, so 0.1f gives "0.1".
template <typename FloatType>
FDecimalDigits DigitsOfFloat(FloatType Value)
{
	FDecimalDigits Digits;
	// Tested before the sign is read, so NaN never gets a minus; an infinity does keep its sign.
	if (std::isnan(Value))
	{
		Digits.Special = "NaN";
		return Digits;
	}
	// signbit is also true for -0.0; FormatDigits drops the sign again when the digits shown are
	// all zero.
	Digits.bNegative = std::signbit(Value);
	if (std::isinf(Value))
	{
		Digits.Special = "\xE2\x88\x9E";
		return Digits;
	}
	// Large enough for the longest fixed spelling of a double, which runs to a little over 300
	// characters.
	char Buffer[512];
	// Takes the magnitude because bNegative already holds the sign, and fixed notation because an
	// exponent would end up among the digits.
	const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), std::fabs(Value), std::chars_format::fixed);
	const std::string Text(Buffer, Result.ec == std::errc() ? Result.ptr : Buffer);
	const SIZE_T Dot = Text.find('.');
	// Without a '.', Dot is npos and substr takes the whole text: 1500 gives "1500" and no
	// fraction, while 2.75 gives "2" and "75".
	Digits.Integral = Text.substr(0, Dot);
	if (Dot != std::string::npos)
	{
		Digits.Fraction = Text.substr(Dot + 1);
	}
	return Digits;
}

// Adds one unit in the last place of Integral.Fraction (Fraction may be empty).
void IncrementLastDigit(std::string& Integral, std::string& Fraction)
{
	// Carries from right to left: each 9 turns into 0 and the first other digit absorbs the carry,
	// so 1.99 becomes 2.00.
	for (SIZE_T Index = Fraction.size(); Index > 0; --Index)
	{
		if (Fraction[Index - 1] != '9')
		{
			++Fraction[Index - 1];
			return;
		}
		Fraction[Index - 1] = '0';
	}
	for (SIZE_T Index = Integral.size(); Index > 0; --Index)
	{
		if (Integral[Index - 1] != '9')
		{
			++Integral[Index - 1];
			return;
		}
		Integral[Index - 1] = '0';
	}
	// All digits were 9 and are now 0, so the number grows by one place: 9.99 becomes 10.00.
	Integral.insert(Integral.begin(), '1');
}

// Cuts Fraction to MaxDigits, rounding what is dropped by the mode.
void RoundFraction(FDecimalDigits& Digits, int32 MaxDigits, ERoundingMode Mode)
{
	// Short fractions are not padded here; FormatDigits does that later. It also clamps MaxDigits
	// to zero or more, which the casts below depend on.
	if (int32(Digits.Fraction.size()) <= MaxDigits)
	{
		return;
	}
	// Holds at least one digit because of the check above, so reading Dropped[0] is valid.
	const std::string Dropped = Digits.Fraction.substr(SIZE_T(MaxDigits));
	Digits.Fraction.resize(SIZE_T(MaxDigits));

	const bool bAnyDropped = Dropped.find_first_not_of('0') != std::string::npos;
	// A leading 5 is a tie only if zeros alone follow: "50" is exactly half, "51" is above. The
	// test uses the shortest decimal spelling, so 2.675 cut to two places is a tie although its
	// binary value lies slightly lower.
	const bool bAboveHalf = Dropped[0] > '5' || (Dropped[0] == '5' && Dropped.find_first_not_of('0', 1) != std::string::npos);
	const bool bExactlyHalf = Dropped[0] == '5' && Dropped.find_first_not_of('0', 1) == std::string::npos;
	// When no fraction digit is kept, the last integral digit decides: under HalfToEven 2.5
	// becomes 2 and 3.5 becomes 4.
	const TCHAR LastKept = !Digits.Fraction.empty() ? Digits.Fraction.back() : (!Digits.Integral.empty() ? Digits.Integral.back() : '0');
	const bool bLastKeptOdd = ((LastKept - '0') % 2) == 1;

	bool bRoundAway = false;
	switch (Mode)
	{
	case ERoundingMode::HalfToEven: bRoundAway = bAboveHalf || (bExactlyHalf && bLastKeptOdd); break;
	case ERoundingMode::HalfFromZero: bRoundAway = bAboveHalf || bExactlyHalf; break;
	case ERoundingMode::HalfToZero: bRoundAway = bAboveHalf; break;
	case ERoundingMode::FromZero: bRoundAway = bAnyDropped; break;
	case ERoundingMode::ToZero: bRoundAway = false; break;
	// Rounding away enlarges the magnitude, which moves only negative values downwards: -1.2
	// becomes -2 and 1.2 becomes 1. The next mode mirrors this.
	case ERoundingMode::ToNegativeInfinity: bRoundAway = bAnyDropped && Digits.bNegative; break;
	case ERoundingMode::ToPositiveInfinity: bRoundAway = bAnyDropped && !Digits.bNegative; break;
	}
	if (bRoundAway)
	{
		IncrementLastDigit(Digits.Integral, Digits.Fraction);
	}
}

// Writes digits with the options and the culture's symbols.
FString FormatDigits(FDecimalDigits Digits, const FNumberFormattingOptions& Options, const FDecimalNumberFormattingRules& Rules)
{
	// Digit counts are kept within what a double can spell, so wild options cannot blow up a string.
	constexpr int32 DigitLimit = 340;
	const auto ClampDigits = [](int32 Value) { return Value < 0 ? 0 : (Value > DigitLimit ? DigitLimit : Value); };
	const int32 MinFraction = ClampDigits(Options.MinimumFractionalDigits);
	// If the limits cross, the minimum wins: a minimum of 4 with a maximum of 3 writes four
	// digits. The integral limits work the same way.
	const int32 MaxFraction = ClampDigits(Options.MaximumFractionalDigits) < MinFraction ? MinFraction : ClampDigits(Options.MaximumFractionalDigits);
	const int32 MinIntegral = ClampDigits(Options.MinimumIntegralDigits);
	const int32 MaxIntegral = ClampDigits(Options.MaximumIntegralDigits) < MinIntegral ? MinIntegral : ClampDigits(Options.MaximumIntegralDigits);

	FString Body;
	// Infinity and NaN skip rounding, padding and grouping but still get the prefixes and suffixes
	// at the end, so a percentage keeps its percent sign.
	if (Digits.Special)
	{
		Body = Digits.Special;
	}
	else
	{
		// Comes before trimming because a carry can create new trailing zeros: 1.996 with at most
		// two places becomes 2.00, and then 2 if the minimum is 0.
		RoundFraction(Digits, MaxFraction, Options.RoundingMode);
		while (int32(Digits.Fraction.size()) > MinFraction && !Digits.Fraction.empty() && Digits.Fraction.back() == '0')
		{
			Digits.Fraction.pop_back();
		}
		while (int32(Digits.Fraction.size()) < MinFraction)
		{
			Digits.Fraction.push_back('0');
		}

		// Strips leading zeros, so 0.5 has no integral digits at this point. A minimum of 1 puts
		// one zero back; a minimum of 0 leaves just the separator and the 5.
		SIZE_T FirstSignificant = Digits.Integral.find_first_not_of('0');
		std::string Integral = FirstSignificant == std::string::npos ? std::string() : Digits.Integral.substr(FirstSignificant);
		if (int32(Integral.size()) > MaxIntegral)
		{
			// Cuts from the high end, so 1234 with a maximum of 2 shows as 34.
			Integral.erase(0, Integral.size() - SIZE_T(MaxIntegral));
		}
		while (int32(Integral.size()) < MinIntegral)
		{
			Integral.insert(Integral.begin(), '0');
		}

		// A value that rounds to zero is written without a minus sign.
		if (Integral.find_first_not_of('0') == std::string::npos && Digits.Fraction.find_first_not_of('0') == std::string::npos)
		{
			// Decided on the digits that will be shown, hence after rounding and cutting: -0.4
			// without fraction digits reads 0.
			Digits.bNegative = false;
		}

		const int32 IntegralCount = int32(Integral.size());
		// With a primary size of 3 and a minimum of 2, grouping needs five digits: 1234 stays
		// whole and 12345 is split.
		const bool bGroup = Options.UseGrouping && Rules.PrimaryGroupingSize > 0 &&
			IntegralCount >= Rules.PrimaryGroupingSize + (Rules.MinimumGroupingDigits < 1 ? 1 : Rules.MinimumGroupingDigits);
		if (bGroup)
		{
			// Group boundaries counted from the decimal separator: primary size, then secondary.
			std::vector<int32> Boundaries;
			// The fallback also keeps the loop step positive, without which the loop would not
			// end.
			const int32 Secondary = Rules.SecondaryGroupingSize > 0 ? Rules.SecondaryGroupingSize : Rules.PrimaryGroupingSize;
			for (int32 FromRight = Rules.PrimaryGroupingSize; FromRight < IntegralCount; FromRight += Secondary)
			{
				// Stored as an index from the left. Seven digits with sizes 3 and 3 give 4, then
				// 1; with sizes 3 and 2 they give 4, then 2.
				Boundaries.push_back(IntegralCount - FromRight);
			}
			// The list runs from high to low index, so it is used from its end while the digits
			// are written left to right: 1234567 gets separators before indexes 1 and 4.
			SIZE_T NextBoundary = Boundaries.size();
			for (int32 Index = 0; Index < IntegralCount; ++Index)
			{
				if (NextBoundary > 0 && Boundaries[NextBoundary - 1] == Index)
				{
					// Appended as a string because a separator can take several bytes, as the
					// no-break spaces do.
					Body.Append(Rules.GroupingSeparator);
					--NextBoundary;
				}
				Body.AppendChar(Integral[SIZE_T(Index)]);
			}
		}
		else
		{
			Body.Append(Integral.c_str(), IntegralCount);
		}
		if (!Digits.Fraction.empty())
		{
			Body.Append(Rules.DecimalSeparator);
			Body.Append(Digits.Fraction.c_str(), int32(Digits.Fraction.size()));
		}
	}

	FString Result;
	if (Digits.bNegative)
	{
		Result = Rules.NegativePrefix + Body + Rules.NegativeSuffix;
	}
	else
	{
		// Zero takes this branch, so AlwaysSign puts a plus before it as well.
		Result = (Options.AlwaysSign ? Rules.PlusString : FString()) + Rules.PositivePrefix + Body + Rules.PositiveSuffix;
	}
	return Result;
}

const FNumberFormattingOptions& DefaultPercentOptions()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetMaximumFractionalDigits(0);
	return Options;
}

FDecimalDigits DigitsOfArgument(const FFormatArgumentValue& Value)
{
	switch (Value.GetType())
	{
	case FFormatArgumentValue::EType::Int: return DigitsOfSigned(Value.GetIntValue());
	case FFormatArgumentValue::EType::UInt: return DigitsOf(Value.GetUIntValue(), false);
	case FFormatArgumentValue::EType::Float: return DigitsOfFloat(Value.GetFloatValue());
	case FFormatArgumentValue::EType::Double: return DigitsOfFloat(Value.GetDoubleValue());
	// Gives empty digits. ToFormattedString handles text arguments before it gets here.
	case FFormatArgumentValue::EType::Text: break;
	}
	return FDecimalDigits();
}

// A number shown with the current culture (or a fixed one); the source uses the invariant culture.
class FTextHistory_Number final : public FTextHistory
{
public:
	// Options are copied, so the caller's object may go away. Null options are remembered in
	// bHasOptions, and Build then picks defaults by kind.
	FTextHistory_Number(FFormatArgumentValue InValue, const FNumberFormattingOptions* InOptions, const FCulturePtr& InCulture, bool bInPercent)
		: Value(std::move(InValue)), bHasOptions(InOptions != nullptr), TargetCulture(InCulture), bPercent(bInPercent)
	{
		if (InOptions)
		{
			Options = *InOptions;
		}
	}

	FString BuildSourceString() const override { return Build(*FInternationalization::Get().GetInvariantCulture()); }

protected:
	bool IsCultureDependent() const override { return true; }
	FString BuildDisplayString() const override
	{
		// A fixed culture ignores the current one. Otherwise the temporary returned by
		// GetCurrentCulture lives until the end of the statement and keeps the culture alive
		// during Build.
		return TargetCulture.IsValid() ? Build(*TargetCulture) : Build(*FInternationalization::Get().GetCurrentCulture());
	}

private:
	FString Build(const FCulture& Culture) const
	{
		// Options from the caller replace the defaults and are not merged with them, so a
		// percentage with its own options also loses the default limit of no fraction digits.
		const FNumberFormattingOptions& Used = bHasOptions ? Options : (bPercent ? DefaultPercentOptions() : FNumberFormattingOptions::DefaultWithGrouping());
		const FDecimalNumberFormattingRules& Rules = bPercent ? Culture.GetPercentFormattingRules() : Culture.GetDecimalNumberFormattingRules();
		return FormatDigits(DigitsOfArgument(Value), Used, Rules);
	}

	FFormatArgumentValue Value;
	bool bHasOptions;
	FNumberFormattingOptions Options;
	FCulturePtr TargetCulture;
	bool bPercent;
};

// Fills "{...}" placeholders from Lookup(Name, Out); "`" escapes the next brace or backtick.
template <typename LookupType>
FString FormatPattern(const FString& Pattern, LookupType&& Lookup)
{
	FString Result;
	// Braces and backticks are ASCII, so the pattern is scanned as bytes.
	Result.Reserve(Pattern.NumBytes());
	const int32 Length = Pattern.NumBytes();
	const TCHAR* Text = *Pattern;
	int32 Position = 0;
	while (Position < Length)
	{
		const TCHAR C = Text[Position];
		// "`{0`}" comes out as "{0}". A backtick before another character, or at the end, is
		// ordinary text.
		if (C == '`' && Position + 1 < Length && (Text[Position + 1] == '{' || Text[Position + 1] == '}' || Text[Position + 1] == '`'))
		{
			Result.AppendChar(Text[Position + 1]);
			Position += 2;
			continue;
		}
		if (C == '{')
		{
			int32 Close = Position + 1;
			// Stopping at a second '{' lets the scan start afresh there: in "{a{0}" the first
			// brace and the "a" are literal and "{0}" is filled.
			while (Close < Length && Text[Close] != '}' && Text[Close] != '{')
			{
				++Close;
			}
			if (Close < Length && Text[Close] == '}')
			{
				// Spaces around the name are dropped, so "{ 0 }" means the same as "{0}".
				const FString Name = FString(Close - Position - 1, Text + Position + 1).TrimStartAndEnd();
				FString Value;
				// When the lookup fails, only the '{' is copied below and the scan goes on, so an
				// unknown placeholder stays in the output as it was written.
				if (!Name.IsEmpty() && Lookup(Name, Value))
				{
					// The inserted value is not scanned again, so braces inside an argument remain
					// literal.
					Result.Append(Value);
					Position = Close + 1;
					continue;
				}
			}
		}
		Result.AppendChar(C);
		++Position;
	}
	return Result;
}

bool ParseArgumentIndex(const FString& Name, int32& OutIndex)
{
	// Nine digits stay below 1,000,000,000, so the conversion cannot overflow int32.
	if (Name.Len() > 9)
	{
		return false;
	}
	for (const TCHAR C : Name)
	{
		// Refusing everything but digits also refuses a minus sign, so callers need to check the
		// index only against the upper end.
		if (!FChar::IsDigit(C))
		{
			return false;
		}
	}
	OutIndex = FCString::Atoi(*Name);
	return true;
}

// A pattern filled with arguments; rebuilt from the arguments' displays when the culture changes.
class FTextHistory_Format final : public FTextHistory
{
public:
	FTextHistory_Format(FText InPattern, FFormatOrderedArguments&& InOrdered)
		: Pattern(std::move(InPattern)), Ordered(std::move(InOrdered)), bNamed(false)
	{
	}
	FTextHistory_Format(FText InPattern, FFormatNamedArguments&& InNamed)
		: Pattern(std::move(InPattern)), Named(std::move(InNamed)), bNamed(true)
	{
	}

	FString BuildSourceString() const override
	{
		// Uses the sources of the pattern and of the arguments, so numbers appear with the
		// invariant culture's symbols whatever language is current.
		return Fill(Pattern.BuildSourceString(), [](const FFormatArgumentValue& Value) { return Value.ToSourceString(); });
	}

protected:
	FString BuildDisplayString() const override
	{
		// Fetched once for the whole build, so number arguments share the same symbols even if
		// another thread switches culture midway.
		const FCultureRef Culture = FInternationalization::Get().GetCurrentCulture();
		return Fill(GetDisplayOf(Pattern), [&Culture](const FFormatArgumentValue& Value) { return Value.ToFormattedString(*Culture); });
	}

private:
	template <typename ToStringType>
	FString Fill(const FString& PatternString, ToStringType&& ToString) const
	{
		return FormatPattern(PatternString, [this, &ToString](const FString& Name, FString& OutValue) {
			if (bNamed)
			{
				if (const FFormatArgumentValue* Value = Named.Find(Name))
				{
					OutValue = ToString(*Value);
					return true;
				}
				return false;
			}
			int32 Index = INDEX_NONE;
			// An index past the end fails the lookup: with two arguments, "{2}" is left in the
			// output.
			if (ParseArgumentIndex(Name, Index) && Index < Ordered.Num())
			{
				OutValue = ToString(Ordered[Index]);
				return true;
			}
			return false;
		});
	}

	// Kept as a text rather than a string, so a rebuild picks up the pattern's new translation.
	FText Pattern;
	FFormatOrderedArguments Ordered;
	FFormatNamedArguments Named;
	// Tells which of the two containers was filled; the other stays empty.
	bool bNamed;
};

// Upper or lower case of another text, following its display.
class FTextHistory_Transform final : public FTextHistory
{
public:
	FTextHistory_Transform(FText InSource, bool bInUpper) : Source(std::move(InSource)), bUpper(bInUpper) {}

	FString BuildSourceString() const override
	{
		FString Result = Source.BuildSourceString();
		return bUpper ? std::move(Result).ToUpper() : std::move(Result).ToLower();
	}

protected:
	FString BuildDisplayString() const override
	{
		const FString& Display = GetDisplayOf(Source);
		// Case is changed after translation, so the result follows the wording of the current
		// language.
		return bUpper ? Display.ToUpper() : Display.ToLower();
	}

private:
	FText Source;
	bool bUpper;
};
}

bool FNumberFormattingOptions::IsIdentical(const FNumberFormattingOptions& Other) const
{
	// A field added to the options must be added here too, or two sets that differ in it would
	// count as identical.
	return AlwaysSign == Other.AlwaysSign && UseGrouping == Other.UseGrouping && RoundingMode == Other.RoundingMode &&
		MinimumIntegralDigits == Other.MinimumIntegralDigits && MaximumIntegralDigits == Other.MaximumIntegralDigits &&
		MinimumFractionalDigits == Other.MinimumFractionalDigits && MaximumFractionalDigits == Other.MaximumFractionalDigits;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultWithGrouping()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(true);
	return Options;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultNoGrouping()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(false);
	return Options;
}

FText::FText(std::shared_ptr<const FTextHistory> InHistory, uint32 InFlags) : History(std::move(InHistory)), Flags(InFlags)
{
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

FText FText::FromString(const FString& String)
{
	return FText(std::make_shared<TextPrivate::FTextHistory_Base>(String), ETextFlag::InitializedFromString);
}

FText FText::FromString(FString&& String)
{
	return FText(std::make_shared<TextPrivate::FTextHistory_Base>(std::move(String)), ETextFlag::InitializedFromString);
}

FText FText::FromName(const FName& Name)
{
	return FromString(Name.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	// The history is the same kind that FromString makes; the flag alone differs. IdenticalTo and
	// the trim functions look at it.
	return FText(std::make_shared<TextPrivate::FTextHistory_Base>(String), ETextFlag::CultureInvariant);
}

FText FText::AsCultureInvariant(FString&& String)
{
	return FText(std::make_shared<TextPrivate::FTextHistory_Base>(std::move(String)), ETextFlag::CultureInvariant);
}

FText FText::AsCultureInvariant(const FText& Text)
{
	FText Result = Text;
	// Only the copy's flags change. The history is still shared, so a localized text marked this
	// way keeps following its translation.
	Result.Flags |= ETextFlag::CultureInvariant;
	return Result;
}

FText FText::AsLocalizable_Advanced(const FString& Namespace, const FString& Key, const FString& Source)
{
	// Without a key there is nothing to translate through.
	if (Key.IsEmpty())
	{
		return FromString(Source);
	}
	return FText(std::make_shared<TextPrivate::FTextHistory_Localized>(Namespace, Key, Source), 0);
}

FText FText::ChangeKey(const FString& Namespace, const FString& Key, const FText& Text)
{
	// Starts from the source rather than the display, so the current translation does not become
	// the new source. An empty Key yields a plain text.
	return AsLocalizable_Advanced(Namespace, Key, Text.BuildSourceString());
}

FText FText::MakeNumberText(const FFormatArgumentValue& Value, const FNumberFormattingOptions* Options, const FCulturePtr& TargetCulture, bool bPercent)
{
	return FText(std::make_shared<TextPrivate::FTextHistory_Number>(Value, Options, TargetCulture, bPercent), ETextFlag::Transient);
}

FText FText::AsNumber(float Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return MakeNumberText(FFormatArgumentValue(Val), Options, TargetCulture, false);
}

FText FText::AsNumber(double Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return MakeNumberText(FFormatArgumentValue(Val), Options, TargetCulture, false);
}

FText FText::AsNumber(int8 Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	// Widening keeps value and sign. Signed types meet in the int64 overload and unsigned ones in
	// the uint64 overload.
	return AsNumber(int64(Val), Options, TargetCulture);
}

FText FText::AsNumber(int16 Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return AsNumber(int64(Val), Options, TargetCulture);
}

FText FText::AsNumber(int32 Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return AsNumber(int64(Val), Options, TargetCulture);
}

FText FText::AsNumber(int64 Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return MakeNumberText(FFormatArgumentValue(Val), Options, TargetCulture, false);
}

FText FText::AsNumber(uint8 Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return AsNumber(uint64(Val), Options, TargetCulture);
}

FText FText::AsNumber(uint16 Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return AsNumber(uint64(Val), Options, TargetCulture);
}

FText FText::AsNumber(uint32 Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return AsNumber(uint64(Val), Options, TargetCulture);
}

FText FText::AsNumber(uint64 Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	// Not routed through int64, where values above its maximum would turn negative.
	return MakeNumberText(FFormatArgumentValue(Val), Options, TargetCulture, false);
}

FText FText::AsPercent(float Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	// Scaled in the value's own precision, so 0.29f shows as 29%.
	return MakeNumberText(FFormatArgumentValue(Val * 100.0f), Options, TargetCulture, true);
}

FText FText::AsPercent(double Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	// Scales the ratio, so 0.5 is formatted as 50; the last argument selects the percent rules
	// that add the sign.
	return MakeNumberText(FFormatArgumentValue(Val * 100.0), Options, TargetCulture, true);
}

FText FText::Format(const FText& Pattern, const FFormatNamedArguments& Arguments)
{
	// Copies the arguments because the implementation takes them over by move and the caller's set
	// must stay intact.
	return FormatNamedImpl(Pattern, FFormatNamedArguments(Arguments));
}

FText FText::Format(const FText& Pattern, const FFormatOrderedArguments& Arguments)
{
	return FormatOrderedImpl(Pattern, FFormatOrderedArguments(Arguments));
}

FText FText::FormatOrderedImpl(const FText& Pattern, FFormatOrderedArguments&& Arguments)
{
	// Nothing is filled in yet; that happens when the display or source string is first asked for.
	return FText(std::make_shared<TextPrivate::FTextHistory_Format>(Pattern, std::move(Arguments)), ETextFlag::Transient);
}

FText FText::FormatNamedImpl(const FText& Pattern, FFormatNamedArguments&& Arguments)
{
	return FText(std::make_shared<TextPrivate::FTextHistory_Format>(Pattern, std::move(Arguments)), ETextFlag::Transient);
}

// Works on the current display, so the result is a snapshot: it has no key and does not follow
// later culture changes. Culture invariance carries over.
FText FText::TrimPreceding(const FText& Text)
{
	FString Trimmed = Text.ToString().TrimStart();
	return Text.IsCultureInvariant() ? AsCultureInvariant(std::move(Trimmed)) : FromString(std::move(Trimmed));
}

FText FText::TrimTrailing(const FText& Text)
{
	FString Trimmed = Text.ToString().TrimEnd();
	return Text.IsCultureInvariant() ? AsCultureInvariant(std::move(Trimmed)) : FromString(std::move(Trimmed));
}

FText FText::TrimPrecedingAndTrailing(const FText& Text)
{
	FString Trimmed = Text.ToString().TrimStartAndEnd();
	return Text.IsCultureInvariant() ? AsCultureInvariant(std::move(Trimmed)) : FromString(std::move(Trimmed));
}

const FString& FText::ToString() const
{
	// Gives texts without a history something to refer to, since the function returns a reference.
	static const FString EmptyString;
	return History ? History->GetDisplayString() : EmptyString;
}

FString FText::BuildSourceString() const
{
	return History ? History->BuildSourceString() : FString();
}

bool FText::IsEmptyOrWhitespace() const
{
	for (const TCHAR C : ToString())
	{
		if (!FChar::IsWhitespace(C))
		{
			return false;
		}
	}
	// An empty display also ends here, as the loop had nothing to test.
	return true;
}

bool FText::ShouldGatherForLocalization() const
{
	// Only localized literals supply a key, so a formatted text gives false even if its pattern is
	// localized.
	return History && History->GetKey() != nullptr;
}

bool FText::EqualTo(const FText& Other, ETextComparisonLevel::Type ComparisonLevel) const
{
	// Compares displays, so a plain and a localized text that read alike are equal, and the answer
	// can change with the culture.
	return CompareTo(Other, ComparisonLevel) == 0;
}

int32 FText::CompareTo(const FText& Other, ETextComparisonLevel::Type ComparisonLevel) const
{
	const bool bIgnoreCase = ComparisonLevel == ETextComparisonLevel::Primary || ComparisonLevel == ETextComparisonLevel::Secondary;
	return ToString().Compare(Other.ToString(), bIgnoreCase ? ESearchCase::IgnoreCase : ESearchCase::CaseSensitive);
}

bool FText::IdenticalTo(const FText& Other, ETextIdenticalModeFlags CompareModeFlags) const
{
	// Also true for two texts without a history. Flags are not compared.
	if (History == Other.History)
	{
		return true;
	}
	// From here on both histories can be dereferenced. A text without a history is not identical
	// to one made from an empty string.
	if (!History || !Other.History)
	{
		return false;
	}
	if (EnumHasAnyFlags(CompareModeFlags, ETextIdenticalModeFlags::DeepCompare))
	{
		const FString* Namespace = History->GetNamespace();
		const FString* OtherNamespace = Other.History->GetNamespace();
		// The keys are read unchecked because a history with a namespace has a key as well.
		// Sources are not compared, so the same namespace and key suffice.
		if (Namespace && OtherNamespace && Namespace->Equals(*OtherNamespace) && History->GetKey()->Equals(*Other.History->GetKey()))
		{
			return true;
		}
	}
	if (EnumHasAnyFlags(CompareModeFlags, ETextIdenticalModeFlags::LexicalCompareInvariants) && IsCultureInvariant() && Other.IsCultureInvariant())
	{
		return ToString().Equals(Other.ToString());
	}
	return false;
}

FText FText::ToUpper() const
{
	if (!History)
	{
		return FText();
	}
	// Wraps this text instead of converting it now, so the result follows later culture changes.
	// The existing flags are passed on, which keeps an invariant text invariant.
	return FText(std::make_shared<TextPrivate::FTextHistory_Transform>(*this, true), Flags | ETextFlag::Transient);
}

FText FText::ToLower() const
{
	if (!History)
	{
		return FText();
	}
	return FText(std::make_shared<TextPrivate::FTextHistory_Transform>(*this, false), Flags | ETextFlag::Transient);
}

FString FFormatArgumentValue::ToFormattedString(const FCulture& Culture) const
{
	if (Type == EType::Text)
	{
		// Culture is not used for texts; they show their own display.
		return TextValue.ToString();
	}
	// Number arguments get the default options with grouping. For other options, pass the result
	// of AsNumber as a text argument.
	return TextPrivate::FormatDigits(TextPrivate::DigitsOfArgument(*this), FNumberFormattingOptions::DefaultWithGrouping(), Culture.GetDecimalNumberFormattingRules());
}

FString FFormatArgumentValue::ToSourceString() const
{
	if (Type == EType::Text)
	{
		return TextValue.BuildSourceString();
	}
	return ToFormattedString(*FInternationalization::Get().GetInvariantCulture());
}

TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	const FString* Namespace = Text.History ? Text.History->GetNamespace() : nullptr;
	// Unset for texts that are not localized. The string is copied, so it may outlive the text.
	return Namespace ? TOptional<FString>(*Namespace) : TOptional<FString>();
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	// A key found here is never empty, because AsLocalizable_Advanced turns an empty key into a
	// plain text.
	const FString* Key = Text.History ? Text.History->GetKey() : nullptr;
	return Key ? TOptional<FString>(*Key) : TOptional<FString>();
}

void PrintTo(const FText& Text, std::ostream* Stream)
{
	*Stream << '"' << *Text.ToString() << '"';
}
