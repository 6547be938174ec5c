/*
 * Reads JSON values as other kinds and compares them. The base class refuses each read, and the
 * subclasses override only those they can serve, so a null value answers false throughout. The
 * sized number reads build on the one virtual double read, and the As functions wrap the TryGet
 * functions with a logged error and an empty result. Successful array and object reads give access
 * to storage inside the value, so the value has to outlive their use.
 */
#include "Dom/JsonValue.h"

#include "Dom/JsonObject.h"
#include "OnlineLogCategories.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace JsonValuePrivate
{
const TArray<TSharedPtr<FJsonValue>> EmptyArray;
// A null pointer, not an object without members, so the result of AsObject needs an IsValid test
// before use.
const TSharedPtr<FJsonObject> EmptyObject;

template<typename IntType>
bool ToWhole(double Number, IntType& OutNumber)
{
	// The limits as doubles: max() of 64-bit types rounds up, so the upper test is exclusive.
	constexpr double Lowest = double(std::numeric_limits<IntType>::lowest());
	// For int32 this is 2147483648.0, so 2147483647 still passes. For int64 the maximum is already
	// 2^63 as a double and adding 1.0 leaves it there, which is the exclusive bound wanted.
	constexpr double UpperBound = double(std::numeric_limits<IntType>::max()) + 1.0;
	// The range test has to come before the cast, because converting an out-of-range double to an
	// integer is undefined behaviour. 4.5 fails the trunc test.
	if (!std::isfinite(Number) || Number != std::trunc(Number) || Number < Lowest || Number >= UpperBound)
	{
		return false;
	}
	OutNumber = IntType(Number);
	return true;
}
}

bool FJsonValue::TryGetString(FString&) const
{
	return false;
}

bool FJsonValue::TryGetNumber(double&) const
{
	return false;
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		return false;
	}
	OutNumber = float(Number);
	return true;
}

bool FJsonValue::TryGetNumber(int32& OutNumber) const
{
	// The double overload is virtual, so strings and bools take part too: "42" gives 42, true
	// gives 1, and "4.5" fails with OutNumber left alone.
	double Number = 0.0;
	return TryGetNumber(Number) && JsonValuePrivate::ToWhole(Number, OutNumber);
}

bool FJsonValue::TryGetNumber(uint32& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && JsonValuePrivate::ToWhole(Number, OutNumber);
}

bool FJsonValue::TryGetNumber(int64& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && JsonValuePrivate::ToWhole(Number, OutNumber);
}

bool FJsonValue::TryGetNumber(uint64& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && JsonValuePrivate::ToWhole(Number, OutNumber);
}

bool FJsonValue::TryGetBool(bool&) const
{
	return false;
}

bool FJsonValue::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*&) const
{
	return false;
}

bool FJsonValue::TryGetObject(const TSharedPtr<FJsonObject>*&) const
{
	return false;
}

FString FJsonValue::AsString() const
{
	FString Result;
	if (!TryGetString(Result))
	{
		ErrorMessage(TEXT("String"));
	}
	return Result;
}

double FJsonValue::AsNumber() const
{
	double Result = 0.0;
	if (!TryGetNumber(Result))
	{
		ErrorMessage(TEXT("Number"));
	}
	return Result;
}

bool FJsonValue::AsBool() const
{
	bool bResult = false;
	if (!TryGetBool(bResult))
	{
		ErrorMessage(TEXT("Boolean"));
	}
	return bResult;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	const TArray<TSharedPtr<FJsonValue>>* Result = nullptr;
	if (!TryGetArray(Result))
	{
		ErrorMessage(TEXT("Array"));
		return JsonValuePrivate::EmptyArray;
	}
	return *Result;
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
	const TSharedPtr<FJsonObject>* Result = nullptr;
	if (!TryGetObject(Result))
	{
		ErrorMessage(TEXT("Object"));
		return JsonValuePrivate::EmptyObject;
	}
	return *Result;
}

bool FJsonValue::CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs)
{
	// The casts below rely on this test, since Type tells which subclass both sides are. None and
	// Null count as different here, although IsNull is true for both.
	if (Lhs.Type != Rhs.Type)
	{
		return false;
	}
	switch (Lhs.Type)
	{
	case EJson::None:
	case EJson::Null:
		return true;
	case EJson::String:
		// Values are compared exactly; only object keys ignore case.
		return static_cast<const FJsonValueString&>(Lhs).Value.Equals(static_cast<const FJsonValueString&>(Rhs).Value, ESearchCase::CaseSensitive);
	case EJson::Number:
		return static_cast<const FJsonValueNumber&>(Lhs).Value == static_cast<const FJsonValueNumber&>(Rhs).Value;
	case EJson::Boolean:
		return static_cast<const FJsonValueBoolean&>(Lhs).Value == static_cast<const FJsonValueBoolean&>(Rhs).Value;
	case EJson::Array:
	{
		const TArray<TSharedPtr<FJsonValue>>& A = static_cast<const FJsonValueArray&>(Lhs).Value;
		const TArray<TSharedPtr<FJsonValue>>& B = static_cast<const FJsonValueArray&>(Rhs).Value;
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Num(); ++Index)
		{
			// Elements are paired by position, so order matters. Two null pointers match, a null
			// pointer and a value do not, and neither side is dereferenced unless both are set.
			if (A[Index].IsValid() != B[Index].IsValid() || (A[Index].IsValid() && !CompareEqual(*A[Index], *B[Index])))
			{
				return false;
			}
		}
		return true;
	}
	case EJson::Object:
	{
		const TSharedPtr<FJsonObject>& A = static_cast<const FJsonValueObject&>(Lhs).Value;
		const TSharedPtr<FJsonObject>& B = static_cast<const FJsonValueObject&>(Rhs).Value;
		if (!A.IsValid() || !B.IsValid())
		{
			return A.IsValid() == B.IsValid();
		}
		if (A->Values.Num() != B->Values.Num())
		{
			return false;
		}
		// With equal counts and unique keys, finding each key of A in B is enough; B cannot hold
		// an extra one.
		for (const auto& Pair : A->Values)
		{
			const TSharedPtr<FJsonValue>* Other = B->Values.Find(Pair.Key);
			if (!Other || Pair.Value.IsValid() != Other->IsValid() || (Pair.Value.IsValid() && !CompareEqual(*Pair.Value, **Other)))
			{
				return false;
			}
		}
		return true;
	}
	}
	return false;
}

const TCHAR* FJsonValue::TypeName(EJson InType)
{
	switch (InType)
	{
	case EJson::None:
		return TEXT("None");
	case EJson::Null:
		return TEXT("Null");
	case EJson::String:
		return TEXT("String");
	case EJson::Number:
		return TEXT("Number");
	case EJson::Boolean:
		return TEXT("Boolean");
	case EJson::Array:
		return TEXT("Array");
	case EJson::Object:
		return TEXT("Object");
	}
	return TEXT("Unknown");
}

void FJsonValue::ErrorMessage(const TCHAR* InType) const
{
	UE_LOG(LogJson, Error, TEXT("Json value of type '%s' used as a '%s'."), TypeName(Type), InType);
}

bool FJsonValueString::TryGetString(FString& OutString) const
{
	OutString = Value;
	return true;
}

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
	const std::string& Text = Value.ToStdString();
	double Parsed = 0.0;
	// from_chars ignores the locale and stops at the first character that does not fit, so "12abc"
	// parses as 12 with End short of the text's end and is refused below. The isfinite test is
	// there for "inf" and "nan", which from_chars accepts.
	const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Parsed);
	if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Parsed))
	{
		return false;
	}
	OutNumber = Parsed;
	return true;
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
	if (Value.Equals(TEXT("true"), ESearchCase::IgnoreCase))
	{
		OutBool = true;
		return true;
	}
	if (Value.Equals(TEXT("false"), ESearchCase::IgnoreCase))
	{
		OutBool = false;
		return true;
	}
	return false;
}

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
	OutString = ToText(Value);
	return true;
}

bool FJsonValueNumber::TryGetNumber(double& OutNumber) const
{
	OutNumber = Value;
	return true;
}

bool FJsonValueNumber::TryGetBool(bool& OutBool) const
{
	OutBool = Value != 0.0;
	return true;
}

FString FJsonValueNumber::ToText(double InValue)
{
	char Buffer[32];
	// to_chars writes no terminating zero, so the text is cut out by its length. The shortest form
	// of a double takes at most 24 characters, which fits the buffer.
	const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), InValue);
	return Error == std::errc() ? FString(std::string_view(Buffer, size_t(End - Buffer))) : FString();
}

bool FJsonValueBoolean::TryGetString(FString& OutString) const
{
	OutString = Value ? TEXT("true") : TEXT("false");
	return true;
}

bool FJsonValueBoolean::TryGetNumber(double& OutNumber) const
{
	OutNumber = Value ? 1.0 : 0.0;
	return true;
}

bool FJsonValueBoolean::TryGetBool(bool& OutBool) const
{
	OutBool = Value;
	return true;
}

bool FJsonValueArray::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	OutArray = &Value;
	return true;
}

bool FJsonValueObject::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
	// Gives true even when the held pointer is null, so callers need to test IsValid as well.
	OutObject = &Value;
	return true;
}
