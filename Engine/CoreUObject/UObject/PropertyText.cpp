// The text forms of property values (see UnrealType.h for the format).

#include "Misc/CString.h"
#include "Misc/StringOutputDevice.h"
#include "UObject/Class.h"
#include "UObject/PropertyScratchValue.h"
#include "UObject/ScriptInterface.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace PropertyTextPrivate
{
// Moves the caller's pointer itself, since it is taken by reference. Stops at the terminating
// zero, so it can be called at the end of the text.
void SkipWhitespace(const TCHAR*& Buffer)
{
	while (*Buffer && FChar::IsWhitespace(*Buffer))
	{
		++Buffer;
	}
}

// The two characters that end a bare value inside a list. '(' is not one of them: a nested value
// reads its own opening bracket.
bool IsDelimiter(TCHAR C)
{
	return C == ',' || C == ')';
}

// Writes what ReadToken reads back: each escape made here is undone there. The backslash must be
// escaped as well as the quote, or a value ending in one would swallow the closing quote.
void AppendQuoted(FString& Out, const FString& Value)
{
	Out.AppendChar('"');
	for (TCHAR C : Value)
	{
		switch (C)
		{
		case '"': Out += TEXT("\\\""); break;
		case '\\': Out += TEXT("\\\\"); break;
		case '\n': Out += TEXT("\\n"); break;
		case '\t': Out += TEXT("\\t"); break;
		default: Out.AppendChar(C); break;
		}
	}
	Out.AppendChar('"');
}

// A quoted string (escapes read), or bare text: up to a delimiter inside structs and containers,
// the rest of the text at top level.
const TCHAR* ReadToken(const TCHAR* Buffer, int32 PortFlags, FString& OutToken, FString& OutError)
{
	OutToken.Empty();
	const bool bDelimited = (PortFlags & PPF_Delimited) != 0;
	// At top level nothing is skipped, so leading spaces are part of a bare value, and a quote
	// counts as an opening quote only as the very first character.
	if (bDelimited)
	{
		SkipWhitespace(Buffer);
	}
	if (*Buffer == '"')
	{
		++Buffer;
		while (*Buffer && *Buffer != '"')
		{
			// A backslash right before the terminating zero is not an escape: it is kept as text,
			// so the loop then stops on the zero instead of stepping past it.
			if (*Buffer == '\\' && Buffer[1])
			{
				++Buffer;
				switch (*Buffer)
				{
				case 'n': OutToken.AppendChar('\n'); break;
				case 't': OutToken.AppendChar('\t'); break;
				// Covers \" and \\, and lets any other escaped character stand for itself: \q
				// reads as q.
				default: OutToken.AppendChar(*Buffer); break;
				}
			}
			else
			{
				OutToken.AppendChar(*Buffer);
			}
			++Buffer;
		}
		if (*Buffer != '"')
		{
			OutError = TEXT("missing closing quote");
			return nullptr;
		}
		return Buffer + 1;
	}
	const TCHAR* Start = Buffer;
	while (*Buffer && !(bDelimited && IsDelimiter(*Buffer)))
	{
		++Buffer;
	}
	const TCHAR* End = Buffer;
	// Spaces before the delimiter are dropped from the token but still consumed, because Buffer,
	// not End, is returned. Delimited " ab cd ,x" gives "ab cd" and leaves the caller at the ','.
	if (bDelimited)
	{
		while (End > Start && FChar::IsWhitespace(End[-1]))
		{
			--End;
		}
	}
	OutToken = FString(int32(End - Start), Start);
	return Buffer;
}

// Letters, digits, '_' and "::" (enum names, bool words).
const TCHAR* ReadWord(const TCHAR* Buffer, FString& OutWord)
{
	SkipWhitespace(Buffer);
	const TCHAR* Start = Buffer;
	// A ':' counts only next to another ':', so "EColor::Red" is one word while "a:b" stops after
	// "a". This never returns null; a caller learns that nothing was read from the empty word.
	while (*Buffer && (FChar::IsAlnum(*Buffer) || *Buffer == '_' || (*Buffer == ':' && Buffer[1] == ':') || (*Buffer == ':' && Buffer > Start && Buffer[-1] == ':')))
	{
		++Buffer;
	}
	OutWord = FString(int32(Buffer - Start), Start);
	return Buffer;
}

// An object path: quoted, Class'Path', or up to a delimiter or space.
const TCHAR* ReadPath(const TCHAR* Buffer, int32 PortFlags, FString& OutPath, FString& OutError)
{
	SkipWhitespace(Buffer);
	// Quoted text returns from here, before the Class'Path' step below, so any such decoration
	// inside the quotes is still in OutPath.
	if (*Buffer == '"')
	{
		return ReadToken(Buffer, PortFlags | PPF_Delimited, OutPath, OutError);
	}
	const TCHAR* Start = Buffer;
	bool bInQuote = false;
	while (*Buffer)
	{
		// Between single quotes, spaces, commas and brackets belong to the path. Outside them they
		// end it whatever PortFlags says, unlike in ReadToken.
		if (*Buffer == '\'')
		{
			bInQuote = !bInQuote;
		}
		else if (!bInQuote && (FChar::IsWhitespace(*Buffer) || IsDelimiter(*Buffer)))
		{
			break;
		}
		++Buffer;
	}
	if (bInQuote)
	{
		OutError = TEXT("missing closing quote in the path");
		return nullptr;
	}
	OutPath = FString(int32(Buffer - Start), Start);
	int32 Quote = INDEX_NONE;
	// Keeps what lies between the first single quote and the last character. In Texture'/Game/A.A'
	// the quote is at 7 and the length is 18, so Mid(8, 9) gives /Game/A.A.
	if (OutPath.FindChar('\'', Quote) && OutPath.EndsWith(TEXT("'")))
	{
		OutPath = OutPath.Mid(Quote + 1, OutPath.Len() - Quote - 2);
	}
	return Buffer;
}

// Prefers the plain "%f" form and checks it by reading it back. 0.5 stays "0.500000", but
// 0.0000001 would print as "0.000000", so it takes the longer form.
FString FormatFloat(double Value, bool bSingle)
{
	char Buffer[64];
	// A very large double does not fit in 64 characters and is cut short. The cut text then reads
	// back as a different number, which sends it to the exponent form below.
	std::snprintf(Buffer, sizeof(Buffer), "%f", Value);
	const double Back = std::strtod(Buffer, nullptr);
	const bool bExact = bSingle ? float(Back) == float(Value) : Back == Value;
	if (!bExact)
	{
		// Nine significant digits are enough to restore any finite float, and seventeen any finite
		// double.
		std::snprintf(Buffer, sizeof(Buffer), bSingle ? "%.9g" : "%.17g", Value);
	}
	return FString(Buffer);
}

// Reads one number and returns the text after it, or null with OutError set. OutValue may already
// hold the refused number then, so use it only on success.
const TCHAR* ParseFloat(const TCHAR* Buffer, bool bSingle, double& OutValue, FString& OutError)
{
	SkipWhitespace(Buffer);
	char* End = nullptr;
	errno = 0;
	OutValue = std::strtod(Buffer, &End);
	if (End == Buffer)
	{
		OutError = TEXT("expected a number");
		return nullptr;
	}
	// strtod also reads "nan" and "inf", and a float cannot hold what a double overflows into.
	if (!std::isfinite(OutValue) || (bSingle && std::fabs(OutValue) > double(std::numeric_limits<float>::max())))
	{
		OutError = FString::Printf(TEXT("%s is out of range"), *FString(int32(End - Buffer), Buffer));
		return nullptr;
	}
	// Accepts the C++ suffix, so "1.5f" is consumed whole and the caller finds its separator next.
	if (*End == 'f' || *End == 'F')
	{
		++End;
	}
	return End;
}

// Whole numbers only; out of range for the size is an error.
const TCHAR* ParseInteger(const TCHAR* Buffer, bool bSigned, int32 Bytes, int64& OutSigned, uint64& OutUnsigned, FString& OutError)
{
	SkipWhitespace(Buffer);
	const TCHAR* Start = Buffer;
	const bool bNegative = *Buffer == '-';
	if (*Buffer == '-' || *Buffer == '+')
	{
		++Buffer;
	}
	// strtoull would itself skip spaces and take a sign, so without this test "- 5" or "--5" would
	// get through.
	if (!FChar::IsDigit(*Buffer))
	{
		OutError = TEXT("expected a whole number");
		return nullptr;
	}
	// Decimal, or hex with 0x: a leading zero does not make "010" octal.
	const bool bHex = Buffer[0] == '0' && (Buffer[1] == 'x' || Buffer[1] == 'X') && FChar::IsHexDigit(Buffer[2]);
	char* End = nullptr;
	// strtoull sets errno on overflow but does not reset it on success, so an older ERANGE would
	// otherwise be taken for this call's.
	errno = 0;
	const uint64 Magnitude = std::strtoull(Buffer, &End, bHex ? 16 : 10);
	if (errno == ERANGE)
	{
		OutError = TEXT("number out of range");
		return nullptr;
	}
	// Refuses "1.5" and "1e3" outright rather than reading a 1 and leaving the rest to confuse the
	// caller. In hex an e is a digit and is already consumed.
	if (*End == '.' || *End == 'e' || *End == 'E')
	{
		OutError = TEXT("expected a whole number");
		return nullptr;
	}
	const int32 Bits = Bytes * 8;
	if (bSigned)
	{
		// The negative side reaches one further. For one byte the limit is 128 with a minus and
		// 127 without, so "-128" passes and "128" does not.
		const uint64 Limit = bNegative ? (uint64(1) << (Bits - 1)) : (uint64(1) << (Bits - 1)) - 1;
		if (Magnitude > Limit)
		{
			OutError = FString::Printf(TEXT("%s is out of range"), *FString(int32(End - Start), Start));
			return nullptr;
		}
		// Negated while still unsigned, where wrapping is defined. Negating after the cast would
		// overflow for the lowest 64-bit value.
		OutSigned = bNegative ? int64(0 - Magnitude) : int64(Magnitude);
		OutUnsigned = uint64(OutSigned);
	}
	else
	{
		// Shifting a 64-bit value by 64 is undefined, so the full width has its own case. One byte
		// gives (1 << 8) - 1 = 255.
		const uint64 Limit = Bits >= 64 ? ~uint64(0) : (uint64(1) << Bits) - 1;
		// Any minus sign is refused for unsigned targets, even "-0".
		if (bNegative || Magnitude > Limit)
		{
			OutError = FString::Printf(TEXT("%s is out of range"), *FString(int32(End - Start), Start));
			return nullptr;
		}
		OutUnsigned = Magnitude;
		OutSigned = int64(Magnitude);
	}
	return End;
}

// Skips spaces, then steps over one required character. On failure the caller's position is lost
// unless it kept its own copy, as null is returned.
const TCHAR* ExpectChar(const TCHAR* Buffer, TCHAR Expected, FString& OutError)
{
	SkipWhitespace(Buffer);
	if (*Buffer != Expected)
	{
		OutError = FString::Printf(TEXT("expected '%c'"), Expected);
		return nullptr;
	}
	return Buffer + 1;
}

// After an element: ',' to go on (returns true) or ')' to stop (bOutDone).
const TCHAR* ReadSeparator(const TCHAR* Buffer, bool& bOutDone, FString& OutError)
{
	SkipWhitespace(Buffer);
	if (*Buffer == ',')
	{
		bOutDone = false;
		return Buffer + 1;
	}
	if (*Buffer == ')')
	{
		bOutDone = true;
		return Buffer + 1;
	}
	OutError = TEXT("expected ',' or ')'");
	return nullptr;
}

// Reads a container's "(e1,e2,...)": Clear runs once the '(' is there; ReadElement(Buffer, Index,
// ElementError) reads one element and returns the text after it, or null with ElementError set.
template<typename ClearType, typename ReadElementType>
const TCHAR* ImportListText(const TCHAR* Buffer, const TCHAR* What, const TCHAR* ElementLabel, FString& OutError, ClearType&& Clear,
	ReadElementType&& ReadElement)
{
	Buffer = ExpectChar(Buffer, '(', OutError);
	if (!Buffer)
	{
		// Replaces the general message from ExpectChar with one that names the kind of value.
		OutError = FString::Printf(TEXT("%s starts with '('"), What);
		return nullptr;
	}
	Clear();
	SkipWhitespace(Buffer);
	// "()" is the empty container. It needs its own test because the loop below reads an element
	// first, and a string element would accept the empty text before ')'.
	if (*Buffer == ')')
	{
		return Buffer + 1;
	}
	for (int32 Index = 0;; ++Index)
	{
		FString ElementError;
		Buffer = ReadElement(Buffer, Index, ElementError);
		if (!Buffer)
		{
			// Messages nest from the outside in, so a bad number in an array of arrays reads
			// "element 2: element 0: expected a whole number". Index counts from zero.
			OutError = FString::Printf(TEXT("%s %d: %s"), ElementLabel, Index, *ElementError);
			return nullptr;
		}
		bool bDone = false;
		Buffer = ReadSeparator(Buffer, bDone, OutError);
		// Null after an error, otherwise the text after ')'. Any other result followed a ',' and
		// means that one more element must come.
		if (!Buffer || bDone)
		{
			return Buffer;
		}
	}
}

// Picks the getter by signedness, so that a large unsigned 64-bit value is not printed as a
// negative number.
void ExportInteger(FString& Out, const FNumericProperty* Property, const void* Value)
{
	char Buffer[32];
	if (Property->IsSigned())
	{
		std::snprintf(Buffer, sizeof(Buffer), "%" PRId64, Property->GetSignedIntPropertyValue(Value));
	}
	else
	{
		std::snprintf(Buffer, sizeof(Buffer), "%" PRIu64, Property->GetUnsignedIntPropertyValue(Value));
	}
	Out += Buffer;
}

// Data is written only after the whole number has been read and found in range, so a failed import
// keeps the old value.
const TCHAR* ImportNumber(const FNumericProperty* Property, const TCHAR* Buffer, void* Data, FString& OutError)
{
	if (Property->IsFloatingPoint())
	{
		double Value = 0.0;
		// A four-byte property is read as a float, which brings in the smaller range limit of
		// ParseFloat.
		const TCHAR* End = ParseFloat(Buffer, Property->GetElementSize() == 4, Value, OutError);
		if (End)
		{
			Property->SetFloatingPointPropertyValue(Data, Value);
		}
		return End;
	}
	int64 Signed = 0;
	uint64 Unsigned = 0;
	const TCHAR* End = ParseInteger(Buffer, Property->IsSigned(), Property->GetElementSize(), Signed, Unsigned, OutError);
	if (End)
	{
		// The type of the argument, int64 or uint64, selects the overload, so the two branches are
		// not interchangeable.
		if (Property->IsSigned())
		{
			Property->SetIntPropertyValue(Data, Signed);
		}
		else
		{
			Property->SetIntPropertyValue(Data, Unsigned);
		}
	}
	return End;
}

// An enum value by name (short or full) or number.
const TCHAR* ImportEnumValue(const UEnum* Enum, const TCHAR* Buffer, int64& OutValue, FString& OutError)
{
	const TCHAR* Start = Buffer;
	SkipWhitespace(Start);
	// An enum name cannot begin with a digit or a minus, so one character decides between the two
	// forms. A leading '+' goes the name way and is refused.
	if (FChar::IsDigit(*Start) || *Start == '-')
	{
		uint64 Unsigned = 0;
		// Read at the full signed 64 bits whatever the storage size. The enum limits the value
		// next, and FByteProperty also checks that it fits a byte.
		const TCHAR* End = ParseInteger(Start, true, 8, OutValue, Unsigned, OutError);
		// Without an enum there is nothing to check against, so any number is accepted; a name in
		// that case is refused below.
		if (End && Enum && !Enum->IsValidEnumValue(OutValue))
		{
			OutError = FString::Printf(TEXT("%lld is not a value of %s"), (long long)OutValue, *Enum->GetName());
			return nullptr;
		}
		return End;
	}
	FString Word;
	const TCHAR* End = ReadWord(Start, Word);
	if (Word.IsEmpty())
	{
		OutError = TEXT("expected an enum name");
		return nullptr;
	}
	const int32 Index = Enum ? Enum->GetIndexByNameString(Word) : INDEX_NONE;
	if (Index == INDEX_NONE)
	{
		OutError = FString::Printf(TEXT("'%s' is not a value of %s"), *Word, Enum ? *Enum->GetName() : TEXT("the enum"));
		return nullptr;
	}
	// Enum cannot be null here, since a null one gave INDEX_NONE above.
	OutValue = Enum->GetValueByIndex(Index);
	return End;
}

// A value the enum does not know, or any value when there is no enum, is written as its number, so
// the text still shows what was stored.
void ExportEnumValue(FString& Out, const UEnum* Enum, int64 Value)
{
	if (Enum && Enum->IsValidEnumValue(Value))
	{
		Out += Enum->GetNameStringByValue(Value);
	}
	else
	{
		Out += FString::Printf(TEXT("%lld"), (long long)Value);
	}
}
}

// ---- Numbers ----

void FNumericProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	if (IsFloatingPoint())
	{
		ValueStr += PropertyTextPrivate::FormatFloat(GetFloatingPointPropertyValue(PropertyValue), GetElementSize() == 4);
	}
	else
	{
		PropertyTextPrivate::ExportInteger(ValueStr, this, PropertyValue);
	}
}

const TCHAR* FNumericProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32, UObject*, FString& OutError) const
{
	return PropertyTextPrivate::ImportNumber(this, Buffer, Data, OutError);
}

FString FNumericProperty::GetNumericPropertyValueToString(const void* Data) const
{
	FString Result;
	// The qualified name calls this class's version and not an override. A byte with an enum thus
	// gives its number here, where its own export would give the enum name.
	FNumericProperty::ExportTextItem_Direct(Result, Data, nullptr, nullptr, 0);
	return Result;
}

// Goes to ImportNumber directly and not through ImportTextItem, so a byte with an enum takes
// digits here and not names, matching GetNumericPropertyValueToString. The error text is dropped.
bool FNumericProperty::SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const
{
	FString Error;
	const TCHAR* End = PropertyTextPrivate::ImportNumber(this, Value, Data, Error);
	return End != nullptr;
}

void FByteProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// With an enum the byte is written by name; without one it is an ordinary number.
	if (Enum)
	{
		PropertyTextPrivate::ExportEnumValue(ValueStr, Enum, *static_cast<const uint8*>(PropertyValue));
		return;
	}
	FNumericProperty::ExportTextItem_Direct(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FByteProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const
{
	if (!Enum)
	{
		return FNumericProperty::ImportTextItem(Buffer, Data, PortFlags, OwnerObject, OutError);
	}
	int64 Value = 0;
	const TCHAR* End = PropertyTextPrivate::ImportEnumValue(Enum, Buffer, Value, OutError);
	if (End)
	{
		// The enum itself may hold values wider than a byte. 300 can be a valid entry and is still
		// refused here, before the cast could turn it into 44.
		if (Value < 0 || Value > 255)
		{
			OutError = TEXT("enum value out of range for a byte");
			return nullptr;
		}
		*static_cast<uint8*>(Data) = uint8(Value);
	}
	return End;
}

// ---- Bools ----

void FBoolProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* FBoolProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32, UObject*, FString& OutError) const
{
	FString Word;
	// Takes the whole word before comparing, so "Trueish" matches nothing instead of passing as
	// "True". Digits count as word characters, which is how "1" and "0" get here.
	const TCHAR* End = PropertyTextPrivate::ReadWord(Buffer, Word);
	static const TCHAR* const TrueWords[] = {TEXT("True"), TEXT("Yes"), TEXT("On"), TEXT("1")};
	static const TCHAR* const FalseWords[] = {TEXT("False"), TEXT("No"), TEXT("Off"), TEXT("0")};
	for (const TCHAR* Candidate : TrueWords)
	{
		if (Word.Equals(Candidate, ESearchCase::IgnoreCase))
		{
			SetPropertyValue(Data, true);
			return End;
		}
	}
	for (const TCHAR* Candidate : FalseWords)
	{
		if (Word.Equals(Candidate, ESearchCase::IgnoreCase))
		{
			SetPropertyValue(Data, false);
			return End;
		}
	}
	// Also reached when no word was there at all; the message then shows empty quotes. Data is
	// unchanged.
	OutError = FString::Printf(TEXT("'%s' is not True or False"), *Word);
	return nullptr;
}

// ---- Enums ----

void FEnumProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	// Read by the signedness of the storage: a byte holding 200 must be looked up as 200, not as
	// -56, to find its name.
	const int64 Value = UnderlyingProp->IsSigned() ? UnderlyingProp->GetSignedIntPropertyValue(PropertyValue) : int64(UnderlyingProp->GetUnsignedIntPropertyValue(PropertyValue));
	PropertyTextPrivate::ExportEnumValue(ValueStr, Enum, Value);
}

const TCHAR* FEnumProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32, UObject*, FString& OutError) const
{
	int64 Value = 0;
	const TCHAR* End = PropertyTextPrivate::ImportEnumValue(Enum, Buffer, Value, OutError);
	if (End)
	{
		UnderlyingProp->SetIntPropertyValue(Data, Value);
	}
	return End;
}

// ---- Names and strings ----

void FNameProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32 PortFlags, UObject*) const
{
	const FString Text = GetPropertyValue(PropertyValue).ToString();
	// Inside a list the name is quoted, because a comma or bracket in it would otherwise end the
	// value early. At top level the text is the bare name.
	if (PortFlags & PPF_Delimited)
	{
		PropertyTextPrivate::AppendQuoted(ValueStr, Text);
	}
	else
	{
		ValueStr += Text;
	}
}

const TCHAR* FNameProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*, FString& OutError) const
{
	FString Token;
	const TCHAR* End = PropertyTextPrivate::ReadToken(Buffer, PortFlags, Token, OutError);
	if (End)
	{
		// Empty text gives the default name. The text is unescaped by ReadToken before the name is
		// made from it.
		SetPropertyValue(Data, Token.IsEmpty() ? FName() : FName(*Token));
	}
	return End;
}

// Follows the same rule as names: quoted and escaped when delimited, the raw characters otherwise.
void FStrProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32 PortFlags, UObject*) const
{
	if (PortFlags & PPF_Delimited)
	{
		PropertyTextPrivate::AppendQuoted(ValueStr, GetPropertyValue(PropertyValue));
	}
	else
	{
		ValueStr += GetPropertyValue(PropertyValue);
	}
}

const TCHAR* FStrProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*, FString& OutError) const
{
	FString Token;
	const TCHAR* End = PropertyTextPrivate::ReadToken(Buffer, PortFlags, Token, OutError);
	if (End)
	{
		// An empty token is a valid empty string; the only failure comes from ReadToken, for a
		// quote left open.
		SetPropertyValue(Data, Token);
	}
	return End;
}

// Only the display string is written, and import makes a new text from that string alone.
void FTextProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32 PortFlags, UObject*) const
{
	if (PortFlags & PPF_Delimited)
	{
		PropertyTextPrivate::AppendQuoted(ValueStr, GetPropertyValue(PropertyValue).ToString());
	}
	else
	{
		ValueStr += GetPropertyValue(PropertyValue).ToString();
	}
}

const TCHAR* FTextProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*, FString& OutError) const
{
	FString Token;
	const TCHAR* End = PropertyTextPrivate::ReadToken(Buffer, PortFlags, Token, OutError);
	if (End)
	{
		SetPropertyValue(Data, FText::FromString(Token));
	}
	return End;
}

// ---- Structs ----

void FStructProperty::ExportStructText(FString& ValueStr, const UStruct* InStruct, const void* Value, UObject* Parent, int32 PortFlags)
{
	ValueStr.AppendChar('(');
	bool bFirst = true;
	for (FProperty* Property : InStruct->GetAllProperties())
	{
		// Each slot of a fixed-size array is its own Name[i]= entry, and a property with ArrayDim
		// 1 has no index.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!bFirst)
			{
				ValueStr.AppendChar(',');
			}
			bFirst = false;
			ValueStr += Property->GetName();
			if (Property->ArrayDim > 1)
			{
				ValueStr += FString::Printf(TEXT("[%d]"), Index);
			}
			ValueStr.AppendChar('=');
			// PPF_Delimited is added for the fields even when the struct itself is at top level,
			// since their text now sits between commas and brackets.
			Property->ExportTextItem_Direct(ValueStr, Property->ContainerPtrToValuePtr(Value, Index), nullptr, Parent, PortFlags | PPF_Delimited);
		}
	}
	ValueStr.AppendChar(')');
}

// Fields may come in any order, and those not named keep their present values; a repeated field
// takes its last value. Fields are written as they are read, so an error leaves the earlier ones
// changed.
const TCHAR* FStructProperty::ImportStructText(const TCHAR* Buffer, const UStruct* InStruct, void* Value, int32 PortFlags, UObject* OwnerObject, FString& OutError)
{
	using namespace PropertyTextPrivate;
	Buffer = ExpectChar(Buffer, '(', OutError);
	if (!Buffer)
	{
		OutError = FString::Printf(TEXT("a %s value starts with '('"), *InStruct->GetName());
		return nullptr;
	}
	SkipWhitespace(Buffer);
	// "()" names no field, so it succeeds and changes nothing.
	if (*Buffer == ')')
	{
		return Buffer + 1;
	}
	for (;;)
	{
		FString FieldName;
		Buffer = ReadWord(Buffer, FieldName);
		// Also catches a comma with nothing after it: in "(X=1,)" the next word is empty.
		if (FieldName.IsEmpty())
		{
			OutError = FString::Printf(TEXT("expected a field name of %s"), *InStruct->GetName());
			return nullptr;
		}
		// A name without brackets means slot 0, so "Tags=" and "Tags[0]=" are the same.
		int32 Index = 0;
		SkipWhitespace(Buffer);
		if (*Buffer == '[')
		{
			int64 Signed = 0;
			uint64 Unsigned = 0;
			Buffer = ParseInteger(Buffer + 1, true, 4, Signed, Unsigned, OutError);
			// The error set by ParseInteger or ExpectChar is passed on as it is.
			if (!Buffer || !(Buffer = ExpectChar(Buffer, ']', OutError)))
			{
				return nullptr;
			}
			Index = int32(Signed);
		}
		Buffer = ExpectChar(Buffer, '=', OutError);
		if (!Buffer)
		{
			OutError = FString::Printf(TEXT("expected '=' after %s"), *FieldName);
			return nullptr;
		}
		// FNAME_Find looks the name up without adding it to the name table, so misspelled fields
		// do not leave names behind.
		FProperty* Property = InStruct->FindPropertyByName(FName(*FieldName, FNAME_Find));
		if (!Property)
		{
			OutError = FString::Printf(TEXT("'%s' is not a field of %s"), *FieldName, *InStruct->GetName());
			return nullptr;
		}
		// Must come before ContainerPtrToValuePtr, as the index is straight from the text and
		// would otherwise point outside the property. With ArrayDim 2, slots 0 and 1 pass.
		if (Index < 0 || Index >= Property->ArrayDim)
		{
			OutError = FString::Printf(TEXT("index %d out of range for %s"), Index, *FieldName);
			return nullptr;
		}
		FString FieldError;
		Buffer = Property->ImportTextItem(Buffer, Property->ContainerPtrToValuePtr(Value, Index), PortFlags | PPF_Delimited, OwnerObject, FieldError);
		if (!Buffer)
		{
			// Adds the field to the message, so a fault inside a nested struct reads as a trail,
			// such as "Pos: X: expected a number".
			OutError = FString::Printf(TEXT("%s: %s"), *FieldName, *FieldError);
			return nullptr;
		}
		bool bDone = false;
		Buffer = ReadSeparator(Buffer, bDone, OutError);
		if (!Buffer)
		{
			return nullptr;
		}
		if (bDone)
		{
			return Buffer;
		}
	}
}

// Tries the struct's own function first, then the native operations, then the general field list.
// ImportTextItem asks in the same order, so a change in one must be matched in the other.
void FStructProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (!Struct)
	{
		return;
	}
	if (Struct->CustomExportText)
	{
		Struct->CustomExportText(ValueStr, PropertyValue, PortFlags);
		return;
	}
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	// A native export that returns false is treated as having declined, and the field list is
	// written instead.
	if (Ops && Ops->HasExportTextItem() && Ops->ExportTextItem(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope))
	{
		return;
	}
	ExportStructText(ValueStr, Struct, PropertyValue, Parent, PortFlags);
}

const TCHAR* FStructProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const
{
	if (!Struct)
	{
		OutError = TEXT("unknown struct");
		return nullptr;
	}
	if (Struct->CustomImportText)
	{
		return Struct->CustomImportText(Buffer, Data, PortFlags, OutError);
	}
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	// Unlike export, a native import that fails is the final answer: the field list is not tried
	// afterwards.
	if (Ops && Ops->HasImportTextItem())
	{
		// The native function moves the pointer it is given, so it works on a copy, and the moved
		// copy is returned as the text after the value.
		const TCHAR* Cursor = Buffer;
		FStringOutputDevice Why;
		if (Ops->ImportTextItem(Cursor, Data, PortFlags, OwnerObject, &Why))
		{
			return Cursor;
		}
		// Uses what the native function wrote as the reason, or a general message if it wrote
		// nothing.
		OutError = Why.IsEmpty() ? FString::Printf(TEXT("not a valid %s"), *Struct->GetName()) : FString(Why);
		return nullptr;
	}
	return ImportStructText(Buffer, Struct, Data, PortFlags, OwnerObject, OutError);
}

// ---- Object references ----

bool FObjectPropertyBase::FindObjectForText(const FString& Text, UClass* RequiredClass, UObject*& OutObject, FString& OutError)
{
	OutObject = nullptr;
	if (Text.IsEmpty() || Text.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return true;
	}
	UObject* Found = StaticFindObject(nullptr, nullptr, *Text);
	int32 Separator = INDEX_NONE;
	// Only whether a separator exists matters; Separator just receives a position that is not
	// used. "/Game/A.A" is a path, "A" is a short name.
	const bool bIsPath = Text.FindChar('.', Separator) || Text.FindChar('/', Separator) || Text.FindChar(':', Separator);
	if (!Found && !bIsPath)
	{
		Found = StaticFindFirstObject(RequiredClass, *Text);
		// When a class is wanted, a short name may also be its C++ name, so that is tried last.
		if (!Found && RequiredClass && RequiredClass->IsChildOf(UClass::StaticClass()))
		{
			Found = FindNativeClassByCppName(Text);
		}
	}
	// Loading is for paths alone, and only if a handler is installed. LOAD_NoWarn is passed
	// because the failure is reported through OutError.
	if (!Found && bIsPath && HasLoadObjectHandler())
	{
		Found = StaticLoadObject(RequiredClass, nullptr, *Text, nullptr, LOAD_NoWarn);
	}
	if (!Found)
	{
		OutError = FString::Printf(TEXT("no object '%s'"), *Text);
		return false;
	}
	OutObject = Found;
	return true;
}

// Writes the full path and not the short name, which need not be unique. A null reference becomes
// "None", which FindObjectForText turns back into null.
void FObjectPropertyBase::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	UObject* Object = GetObjectPropertyValue(PropertyValue);
	ValueStr += Object ? Object->GetPathName() : FString(TEXT("None"));
}

const TCHAR* FObjectPropertyBase::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*, FString& OutError) const
{
	FString Path;
	const TCHAR* End = PropertyTextPrivate::ReadPath(Buffer, PortFlags, Path, OutError);
	if (!End)
	{
		return nullptr;
	}
	UObject* Object = nullptr;
	// The order matters: AllowObject judges the object that the search has just set, which may be
	// null for "None". Data is written only when both succeed.
	if (!FindObjectForText(Path, GetPropertyClass(), Object, OutError) || !AllowObject(Object, OutError))
	{
		return nullptr;
	}
	SetObjectPropertyValue(Data, Object);
	return End;
}

// ---- Soft object paths ----

namespace PropertyTextPrivate
{
// Whether ReadPath gives the path back from its bare text.
bool ReadsBackBare(const FString& Path)
{
	if (!Path.StartsWith(TEXT("/")))
	{
		return false;
	}
	for (const TCHAR C : Path)
	{
		// The cast matters where char is signed: bytes of non-ASCII letters would be negative and
		// count as control characters. Through uint8 they are above 0x20 and pass.
		if (FChar::IsWhitespace(C) || uint8(C) < 0x20 || C == ',' || C == '(' || C == ')' || C == '\'' || C == '"' || C == '\\')
		{
			return false;
		}
	}
	return true;
}
}

// An empty path is "None" without quotes in either mode. Any other path is quoted inside lists,
// and at top level only if its bare text would not read back the same.
void FSoftObjectPath::ExportText(FString& Out, int32 PortFlags) const
{
	const FString Path = ToString();
	if (Path.IsEmpty())
	{
		Out += TEXT("None");
	}
	else if ((PortFlags & PPF_Delimited) || !PropertyTextPrivate::ReadsBackBare(Path))
	{
		PropertyTextPrivate::AppendQuoted(Out, Path);
	}
	else
	{
		Out += Path;
	}
}

const TCHAR* FSoftObjectPath::ImportText(const TCHAR* Buffer, int32 PortFlags, FString& OutError)
{
	PropertyTextPrivate::SkipWhitespace(Buffer);
	// Noted before ReadPath, which removes the quotes and leaves no sign that they were there.
	const bool bQuoted = *Buffer == '"';
	FString Text;
	const TCHAR* End = PropertyTextPrivate::ReadPath(Buffer, PortFlags, Text, OutError);
	if (!End)
	{
		return nullptr;
	}
	// Filled and checked as a separate value, so a refused text leaves this path as it was.
	FSoftObjectPath Read;
	// Quoted text is the path as written: its quotes and spaces belong to it.
	if (!Read.SetUndecoratedPath(bQuoted && Text.StartsWith(TEXT("/")) ? Text : StripObjectPathDecoration(Text)))
	{
		OutError = TEXT("a path cannot hold a NUL character");
		return nullptr;
	}
	// Refuses a short name such as "Rock", as nothing here searches for the object it could mean.
	if (Read.IsValid() && !Read.ToString().StartsWith(TEXT("/")))
	{
		OutError = FString::Printf(TEXT("'%s' is not a path (expected /Game/...)"), *Text);
		return nullptr;
	}
	*this = Read;
	return End;
}

void FSoftObjectProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32 PortFlags, UObject*) const
{
	static_cast<const FSoftObjectPtr*>(PropertyValue)->ToSoftObjectPath().ExportText(ValueStr, PortFlags);
}

// Stores the path without looking for the object, so a reference to something not loaded is
// accepted, unlike in FObjectPropertyBase.
const TCHAR* FSoftObjectProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*, FString& OutError) const
{
	FSoftObjectPath Path;
	const TCHAR* End = Path.ImportText(Buffer, PortFlags, OutError);
	if (!End)
	{
		return nullptr;
	}
	*static_cast<FSoftObjectPtr*>(Data) = Path;
	return End;
}

void FInterfaceProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	UObject* Object = GetObjectValue(PropertyValue);
	ValueStr += Object ? Object->GetPathName() : FString(TEXT("None"));
}

const TCHAR* FInterfaceProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*, FString& OutError) const
{
	FString Path;
	const TCHAR* End = PropertyTextPrivate::ReadPath(Buffer, PortFlags, Path, OutError);
	if (!End)
	{
		return nullptr;
	}
	UObject* Object = nullptr;
	// No class is passed, since an object that implements an interface is not an instance of the
	// interface class. SetObjectValue makes that test afterwards.
	if (!FObjectPropertyBase::FindObjectForText(Path, nullptr, Object, OutError))
	{
		return nullptr;
	}
	if (!SetObjectValue(Data, Object))
	{
		OutError = FString::Printf(TEXT("%s does not implement %s"), *Object->GetPathName(), GetInterfaceClass() ? *GetInterfaceClass()->GetName() : TEXT("the interface"));
		return nullptr;
	}
	return End;
}

// ---- Containers ----

void FArrayProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent, int32 PortFlags, UObject*) const
{
	FScriptArrayHelper Helper(this, PropertyValue);
	ValueStr.AppendChar('(');
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr.AppendChar(',');
		}
		// Elements are always delimited, so strings in an array are quoted: ("a","b,c") has two
		// elements.
		Inner->ExportTextItem_Direct(ValueStr, Helper.GetRawPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited);
	}
	ValueStr.AppendChar(')');
}

const TCHAR* FArrayProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const
{
	FScriptArrayHelper Helper(this, Data);
	return PropertyTextPrivate::ImportListText(Buffer, TEXT("an array value"), TEXT("element"), OutError, [&] { Helper.EmptyValues(); },
		[&](const TCHAR* Element, int32, FString& ElementError)
		{
			// The slot is added first and then read in place. Its address is asked for anew each
			// time because adding can move the storage. If the read fails, the slot stays in the
			// array.
			const int32 Index = Helper.AddValue();
			return Inner->ImportTextItem(Element, Helper.GetRawPtr(Index), PortFlags | PPF_Delimited, OwnerObject, ElementError);
		});
}

// Each pair has its own brackets inside the outer ones: ((1,"a"),(2,"b")).
void FMapProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent, int32 PortFlags, UObject*) const
{
	ValueStr.AppendChar('(');
	bool bFirst = true;
	FScriptMapHelper(this, PropertyValue).ForEachPair([&](uint8* Key, uint8* Value)
	{
		if (!bFirst)
		{
			ValueStr.AppendChar(',');
		}
		bFirst = false;
		ValueStr.AppendChar('(');
		KeyProp->ExportTextItem_Direct(ValueStr, Key, nullptr, Parent, PortFlags | PPF_Delimited);
		ValueStr.AppendChar(',');
		ValueProp->ExportTextItem_Direct(ValueStr, Value, nullptr, Parent, PortFlags | PPF_Delimited);
		ValueStr.AppendChar(')');
		return true;
	});
	ValueStr.AppendChar(')');
}

const TCHAR* FMapProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const
{
	using namespace PropertyTextPrivate;
	FScriptMapHelper Helper(this, Data);
	// The lambda names its return type because it returns both a pointer and a plain nullptr, from
	// which no single type can be deduced.
	return ImportListText(Buffer, TEXT("a map value"), TEXT("pair"), OutError, [&] { Helper.EmptyValues(); },
		[&](const TCHAR* Pair, int32, FString& ElementError) -> const TCHAR*
		{
			Pair = ExpectChar(Pair, '(', ElementError);
			if (!Pair)
			{
				ElementError = TEXT("expected (Key,Value)");
				return nullptr;
			}
			{
				// The key is read into a scratch value, then its entry is found or added.
				FPropertyScratchValue Key(KeyProp);
				// Not read inside the map, because an entry is found by its key, and changing the
				// key in place would leave it filed under the old one.
				Pair = KeyProp->ImportTextItem(Pair, Key.Get(), PortFlags | PPF_Delimited, OwnerObject, ElementError);
				if (Pair)
				{
					Pair = ExpectChar(Pair, ',', ElementError);
				}
				if (Pair)
				{
					// The entry is made only after the key and the ',' have been read. A repeated
					// key gets the same entry again, so ((1,5),(1,7)) ends as one pair with the
					// value 7.
					Pair = ValueProp->ImportTextItem(Pair, Helper.FindOrAdd(Key.Get()), PortFlags | PPF_Delimited, OwnerObject, ElementError);
				}
			}
			// The closing bracket belongs to the pair; the one that ends the map is left to
			// ReadSeparator.
			return Pair ? ExpectChar(Pair, ')', ElementError) : nullptr;
		});
}

void FSetProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent, int32 PortFlags, UObject*) const
{
	ValueStr.AppendChar('(');
	bool bFirst = true;
	// Elements come in the helper's own order, so bFirst places the commas instead of an index.
	FScriptSetHelper(this, PropertyValue).ForEachElement([&](uint8* Element)
	{
		if (!bFirst)
		{
			ValueStr.AppendChar(',');
		}
		bFirst = false;
		ElementProp->ExportTextItem_Direct(ValueStr, Element, nullptr, Parent, PortFlags | PPF_Delimited);
		return true;
	});
	ValueStr.AppendChar(')');
}

const TCHAR* FSetProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const
{
	FScriptSetHelper Helper(this, Data);
	return PropertyTextPrivate::ImportListText(Buffer, TEXT("a set value"), TEXT("element"), OutError, [&] { Helper.EmptyElements(); },
		[&](const TCHAR* Text, int32, FString& ElementError)
		{
			FPropertyScratchValue Element(ElementProp);
			// Read outside the set for the same reason as a map key: its place depends on its
			// value. An element that fails to read is never added, unlike in an array.
			Text = ElementProp->ImportTextItem(Text, Element.Get(), PortFlags | PPF_Delimited, OwnerObject, ElementError);
			if (Text)
			{
				Helper.AddElement(Element.Get());
			}
			return Text;
		});
}

// ---- Delegates ----

namespace PropertyTextPrivate
{
// Delegates have no text form: they export as empty and import only "None" (or nothing), unbinding.
void ExportDelegateText(FString& ValueStr, int32 PortFlags)
{
	// Inside a list an explicit empty string fills the value's place, as in OnHit="", and
	// ImportDelegateText accepts it. At top level nothing is written.
	if (PortFlags & PPF_Delimited)
	{
		ValueStr += TEXT("\"\"");
	}
}

const TCHAR* ImportDelegateText(const FProperty& Property, const TCHAR* Buffer, void* Data, int32 PortFlags, FString& OutError)
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, PortFlags, Token, OutError);
	// The test is on the unescaped token, so quoted "None" works too. Any other text is refused
	// before Data is touched, leaving an existing binding in place.
	if (End && !Token.IsEmpty() && !Token.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		OutError = TEXT("delegates cannot be bound from text");
		return nullptr;
	}
	if (End)
	{
		Property.ClearValue(Data);
	}
	return End;
}
}

void FDelegateProperty::ExportTextItem_Direct(FString& ValueStr, const void*, const void*, UObject*, int32 PortFlags, UObject*) const
{
	PropertyTextPrivate::ExportDelegateText(ValueStr, PortFlags);
}

const TCHAR* FDelegateProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*, FString& OutError) const
{
	return PropertyTextPrivate::ImportDelegateText(*this, Buffer, Data, PortFlags, OutError);
}

// Multicast delegates share both helpers with single ones, so any change to the text there applies
// to both kinds.
void FMulticastDelegateProperty::ExportTextItem_Direct(FString& ValueStr, const void*, const void*, UObject*, int32 PortFlags, UObject*) const
{
	PropertyTextPrivate::ExportDelegateText(ValueStr, PortFlags);
}

const TCHAR* FMulticastDelegateProperty::ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*, FString& OutError) const
{
	return PropertyTextPrivate::ImportDelegateText(*this, Buffer, Data, PortFlags, OutError);
}
