#pragma once

// FJsonValue: one value of a JSON document, held through shared pointers so objects and arrays
// can share members. The kinds are the classes below; reading a value as another kind goes
// through the TryGet functions (false when it cannot be read so) or the As functions (a logged
// error and an empty result).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"

class FJsonObject;

enum class EJson : uint8
{
	None,
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object,
};

class FJsonValue
{
public:
	virtual ~FJsonValue() = default;

	EJson Type = EJson::None;

	// Numbers and bools give their text ("42", "0.5", "true").
	virtual bool TryGetString(FString& OutString) const;
	// Strings holding a number are read as one.
	virtual bool TryGetNumber(double& OutNumber) const;
	bool TryGetNumber(float& OutNumber) const;
	// Whole numbers only (a fraction or a value out of range gives false).
	bool TryGetNumber(int32& OutNumber) const;
	bool TryGetNumber(uint32& OutNumber) const;
	bool TryGetNumber(int64& OutNumber) const;
	bool TryGetNumber(uint64& OutNumber) const;
	// Numbers are true when not zero; strings "true" and "false" in any case.
	virtual bool TryGetBool(bool& OutBool) const;
	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;
	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const;

	FString AsString() const;
	double AsNumber() const;
	bool AsBool() const;
	const TArray<TSharedPtr<FJsonValue>>& AsArray() const;
	const TSharedPtr<FJsonObject>& AsObject() const;

	bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

	// Deep comparison: same kind and equal contents (object keys without regard to case or order).
	static bool CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs);

	// "String", "Number", ... for messages.
	static const TCHAR* TypeName(EJson InType);

protected:
	FJsonValue() = default;

private:
	void ErrorMessage(const TCHAR* InType) const;
};

class FJsonValueNull : public FJsonValue
{
public:
	FJsonValueNull() { Type = EJson::Null; }
};

class FJsonValueString : public FJsonValue
{
public:
	explicit FJsonValueString(const FString& InValue)
		: Value(InValue)
	{
		Type = EJson::String;
	}
	explicit FJsonValueString(FString&& InValue)
		: Value(MoveTemp(InValue))
	{
		Type = EJson::String;
	}

	bool TryGetString(FString& OutString) const override;
	bool TryGetNumber(double& OutNumber) const override;
	bool TryGetBool(bool& OutBool) const override;

	using FJsonValue::TryGetNumber;

	FString Value;
};

class FJsonValueNumber : public FJsonValue
{
public:
	explicit FJsonValueNumber(double InValue)
		: Value(InValue)
	{
		Type = EJson::Number;
	}

	bool TryGetString(FString& OutString) const override;
	bool TryGetNumber(double& OutNumber) const override;
	bool TryGetBool(bool& OutBool) const override;

	using FJsonValue::TryGetNumber;

	// The shortest text that reads back as the same double ("42", "0.1", "1e+300").
	static FString ToText(double InValue);

	double Value;
};

class FJsonValueBoolean : public FJsonValue
{
public:
	explicit FJsonValueBoolean(bool bInValue)
		: Value(bInValue)
	{
		Type = EJson::Boolean;
	}

	bool TryGetString(FString& OutString) const override;
	bool TryGetNumber(double& OutNumber) const override;
	bool TryGetBool(bool& OutBool) const override;

	using FJsonValue::TryGetNumber;

	bool Value;
};

class FJsonValueArray : public FJsonValue
{
public:
	FJsonValueArray() { Type = EJson::Array; }
	explicit FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InValue)
		: Value(InValue)
	{
		Type = EJson::Array;
	}
	explicit FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InValue)
		: Value(MoveTemp(InValue))
	{
		Type = EJson::Array;
	}

	bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const override;

	TArray<TSharedPtr<FJsonValue>> Value;
};

class FJsonValueObject : public FJsonValue
{
public:
	explicit FJsonValueObject(const TSharedPtr<FJsonObject>& InValue)
		: Value(InValue)
	{
		Type = EJson::Object;
	}

	bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override;

	TSharedPtr<FJsonObject> Value;
};
