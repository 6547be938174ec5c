/*
 * Implements the console: a process-wide table of named variables and commands, filled by code at
 * registration, by ini sections and by typed input. Names are looked up in lower case, and each
 * variable remembers who set it last, so a source of lower priority cannot overwrite one of higher
 * priority. An ini value whose variable is not registered yet waits in the table as a hidden
 * string variable, and the later registration takes its value over. One mutex guards the table,
 * while setting variables, running commands and calling visitors happen after it is released, on
 * shared pointers that keep the objects alive. The FAutoConsole classes tie a registration to the
 * lifetime of a C++ object.
 */
#include "HAL/IConsoleManager.h"

#include "HAL/CriticalSection.h"
#include "Logging/LogMacros.h"
#include "Misc/CString.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/OutputDevice.h"
#include "Misc/ScopeLock.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogConsoleManager, Log, All);

namespace ConsoleVariablePrivate
{
// One mutex for the whole process. It is allocated once and never deleted, so code that runs
// during static destruction can still lock it.
std::mutex& GetStringValueMutex()
{
	static std::mutex* Mutex = new std::mutex();
	return *Mutex;
}
}

namespace ConsoleManagerPrivate
{
// Builds the table key: "r.VSync" and "R.vsync" both become "r.vsync". A null name gives an empty
// key.
std::string MakeKey(const TCHAR* Name)
{
	std::string Key = Name ? Name : "";
	for (char& Char : Key)
	{
		Char = FChar::ToLower(Char);
	}
	return Key;
}

// ---- Parsing values ------------------------------------------------------------------------------

// A decimal number as written in ini files and on the console ("1", "-0.5", "2.5e3", "0.25f").
bool ParseNumber(const FString& Text, double& Out)
{
	// One trailing f is dropped before the check, so "0.25f" parses as 0.25 and a lone "f" is
	// rejected as empty.
	std::string Digits(*Text.TrimStartAndEnd());
	if (!Digits.empty() && (Digits.back() == 'f' || Digits.back() == 'F'))
	{
		Digits.pop_back();
	}
	if (Digits.empty())
	{
		return false;
	}
	// strtod alone would also accept "inf", "nan" and hexadecimal text such as "0x10"; this filter
	// limits the input to plain decimal notation.
	for (const char Char : Digits)
	{
		const bool bNumberChar = (Char >= '0' && Char <= '9') || Char == '+' || Char == '-' || Char == '.' || Char == 'e' || Char == 'E';
		if (!bNumberChar)
		{
			return false;
		}
	}
	errno = 0;
	char* End = nullptr;
	const double Value = std::strtod(Digits.c_str(), &End);
	// The whole text must be consumed: "1-2" passes the character filter, but strtod stops at the
	// minus sign. Out is written only on success.
	if (End == Digits.c_str() || *End != '\0' || errno == ERANGE || !std::isfinite(Value))
	{
		return false;
	}
	Out = Value;
	return true;
}

// Tries a strict whole number first and falls back to decimal notation, so "42", "1.0" and "1e3"
// give 42, 1 and 1000. Text outside the int32 range is rejected, not clamped.
bool ParseValue(const FString& Text, int32& Out)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	// Without this check an empty text would pass as 0 below, since strtoll leaves End on the
	// terminating zero.
	if (Trimmed.IsEmpty())
	{
		return false;
	}
	errno = 0;
	char* End = nullptr;
	const long long Whole = std::strtoll(*Trimmed, &End, 10);
	if (*End == '\0' && errno == 0)
	{
		// The text was a complete whole number, such as "3000000000", so the decimal fallback
		// could not make it fit either.
		if (Whole < INT_MIN || Whole > INT_MAX)
		{
			return false;
		}
		Out = int32(Whole);
		return true;
	}
	// Ini files often write whole numbers as "1.0"; the fraction is dropped.
	double Number = 0.0;
	if (ParseNumber(Trimmed, Number) && Number >= double(INT_MIN) && Number <= double(INT_MAX))
	{
		// The cast cuts toward zero: "2.9" gives 2 and "-2.9" gives -2. The range check above has
		// to come first, as converting a double that does not fit is undefined.
		Out = int32(Number);
		return true;
	}
	return false;
}

bool ParseValue(const FString& Text, float& Out)
{
	double Number = 0.0;
	// A value may be a valid double and still too large for a float: "1e39" is rejected here,
	// where the cast could not represent it.
	if (!ParseNumber(Text, Number) || std::fabs(Number) > double(FLT_MAX))
	{
		return false;
	}
	Out = float(Number);
	return true;
}

// Accepts the words in either case, then any number, where everything but zero is true: "On" and
// "0.5" give true, "0" gives false and "maybe" fails.
bool ParseValue(const FString& Text, bool& Out)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	for (const TCHAR* Word : {TEXT("true"), TEXT("on"), TEXT("yes")})
	{
		if (Trimmed.Equals(Word, ESearchCase::IgnoreCase))
		{
			Out = true;
			return true;
		}
	}
	for (const TCHAR* Word : {TEXT("false"), TEXT("off"), TEXT("no")})
	{
		if (Trimmed.Equals(Word, ESearchCase::IgnoreCase))
		{
			Out = false;
			return true;
		}
	}
	double Number = 0.0;
	if (ParseNumber(Trimmed, Number))
	{
		Out = Number != 0.0;
		return true;
	}
	return false;
}

// A string takes the text exactly as given, untrimmed, and cannot fail, so a string variable never
// reports a bad value.
bool ParseValue(const FString& Text, FString& Out)
{
	Out = Text;
	return true;
}

// FormatValue turns a value into the text that GetString returns and that messages print; booleans
// come out as words, which ParseValue reads back.
FString FormatValue(bool Value) { return Value ? FString(TEXT("true")) : FString(TEXT("false")); }
FString FormatValue(int32 Value) { return FString::FromInt(Value); }
// %g keeps six significant digits: 0.5 prints as 0.5 and 1234567 as 1.23457e+06.
FString FormatValue(float Value) { return FString::Printf(TEXT("%g"), double(Value)); }
FString FormatValue(const FString& Value) { return Value; }

// The phrase completes the message "'abc' is not ...". The argument serves only to select the
// overload; its value is ignored.
const TCHAR* DescribeType(bool) { return TEXT("a boolean (true/false, on/off, 1/0)"); }
const TCHAR* DescribeType(int32) { return TEXT("an integer"); }
const TCHAR* DescribeType(float) { return TEXT("a number"); }
const TCHAR* DescribeType(const FString&) { return TEXT("a string"); }

// Reading a variable as another type, the way the engine's console variables convert.
bool ConvertToBool(bool Value) { return Value; }
// The ConvertTo overloads let a variable of one type be read as another, so GetInt on a boolean
// variable gives 0 or 1, and GetBool on an integer is true for everything but 0.
bool ConvertToBool(int32 Value) { return Value != 0; }
bool ConvertToBool(float Value) { return Value != 0.0f; }
bool ConvertToBool(const FString& Value) { return FCString::ToBool(*Value); }
int32 ConvertToInt(bool Value) { return Value ? 1 : 0; }
int32 ConvertToInt(int32 Value) { return Value; }
// Drops the fraction, so a float variable holding 2.9 reads as 2.
int32 ConvertToInt(float Value) { return int32(Value); }
int32 ConvertToInt(const FString& Value) { return FCString::Atoi(*Value); }
float ConvertToFloat(bool Value) { return Value ? 1.0f : 0.0f; }
float ConvertToFloat(int32 Value) { return float(Value); }
float ConvertToFloat(float Value) { return Value; }
float ConvertToFloat(const FString& Value) { return FCString::Atof(*Value); }

// ---- Objects -------------------------------------------------------------------------------------

// Name, help and flags shared by variables and commands.
template<typename InterfaceType>
class TConsoleObject : public InterfaceType
{
public:
	// InHelp may be null and is then stored as empty text, so GetHelp has a string to return
	// either way.
	TConsoleObject(const TCHAR* InName, const TCHAR* InHelp, uint32 InFlags)
		: Name(InName)
		, Help(InHelp ? InHelp : TEXT(""))
		, Flags(InFlags)
	{
	}

	const TCHAR* GetHelp() const override { return *Help; }
	void SetHelp(const TCHAR* Value) override { Help = Value ? Value : TEXT(""); }
	EConsoleVariableFlags GetFlags() const override { return EConsoleVariableFlags(Flags.load()); }
	// Replaces the whole word, including the bits that record who set the variable. To add one
	// flag, a caller has to pass the present flags along with it.
	void SetFlags(const EConsoleVariableFlags Value) override { Flags.store(uint32(Value)); }

	const FString& GetName() const { return Name; }

protected:
	FString Name;
	FString Help;
	// Behaviour flags and the set-by priority share this word. It is atomic because flags are
	// tested without holding the manager's mutex.
	std::atomic<uint32> Flags;
};

// Outcome of one attempt to set a variable. Returning it instead of logging lets the log path and
// the console word the result in their own way.
enum class ESetResult
{
	Applied,
	// The variable was last set by a source of higher priority.
	LowerPriority,
	// The variable is read only and the source ranks above the command line.
	ReadOnly,
	// The text does not parse as the variable's type.
	BadValue,
};

class FConsoleVariableBase : public TConsoleObject<IConsoleVariable>
{
public:
	using TConsoleObject::TConsoleObject;
	using IConsoleVariable::Set;

	/** Set without logging; the console reports the outcome itself. */
	virtual ESetResult TrySet(const TCHAR* InValue, EConsoleVariableFlags SetBy) = 0;

	/** A variable of its own holding this one's value and set-by, left behind when this one is unregistered. */
	virtual FConsoleVariableBase* CloneDetached() const = 0;

	/** Takes over what an unregistered entry of the same name kept; no checks, no callbacks. */
	virtual void Inherit(const FString& Text, uint32 SetBy) = 0;

	virtual const TCHAR* GetTypeDescription() const = 0;

	// An ordinary set from code; refusals go to the log without a file position.
	void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy) override
	{
		SetReportingAt(InValue, SetBy, nullptr);
	}

	// Set, with Where ("<file>(<line>)") before the messages when the value came from a file.
	void SetReportingAt(const TCHAR* InValue, EConsoleVariableFlags SetBy, const TCHAR* Where)
	{
		// With Where "Engine.ini(12)" the messages start with "Engine.ini(12): "; with null or
		// empty text they have no prefix.
		const FString Prefix = Where != nullptr && *Where != 0 ? FString(Where) + TEXT(": ") : FString();
		// Read before the attempt, so the refusal messages can quote the value that stays.
		const FString Previous = GetString();
		switch (TrySet(InValue, SetBy))
		{
		case ESetResult::Applied:
			break;
		case ESetResult::LowerPriority:
			// Logged at Log level and not as a warning: losing to a higher priority is a normal
			// result when several sources set the same variable.
			UE_LOG(LogConsoleManager, Log, TEXT("%sSetting the console variable '%s' with 'SetBy%s' was ignored as it is lower priority than the previous 'SetBy%s'. Value remains '%s'"),
				*Prefix, *Name, GetConsoleVariableSetByName(SetBy), GetConsoleVariableSetByName(GetFlags()), *Previous);
			break;
		case ESetResult::ReadOnly:
			UE_LOG(LogConsoleManager, Warning, TEXT("%sThe console variable '%s' is read only and cannot be set with 'SetBy%s'. Value remains '%s'"),
				*Prefix, *Name, GetConsoleVariableSetByName(SetBy), *Previous);
			break;
		case ESetResult::BadValue:
			UE_LOG(LogConsoleManager, Warning, TEXT("%s'%s' is not %s; the console variable '%s' keeps '%s'"),
				*Prefix, InValue ? InValue : TEXT(""), GetTypeDescription(), *Name, *Previous);
			break;
		}
	}

	// There is one callback slot, and a later call replaces what it held; ChangedDelegate is the
	// place for several listeners.
	void SetOnChangedCallback(const FConsoleVariableDelegate& Callback) override { ChangedCallback = Callback; }
	FConsoleVariableMulticastDelegate& OnChangedDelegate() override { return ChangedDelegate; }

protected:
	// Decides from the flags alone whether this source may set the variable, before the text is
	// parsed.
	ESetResult CheckSetBy(EConsoleVariableFlags SetBy) const
	{
		const uint32 CurrentFlags = Flags.load();
		const uint32 NewSetBy = uint32(SetBy) & ECVF_SetByMask;
		// Equal priority passes, so a second set from the same kind of source replaces the first.
		if (NewSetBy < (CurrentFlags & ECVF_SetByMask))
		{
			return ESetResult::LowerPriority;
		}
		// Read only still lets sources up to the command line through, so ini files and start-up
		// options can choose the value. This test comes second, so a source that also ranks too
		// low is reported as LowerPriority.
		if ((CurrentFlags & ECVF_ReadOnly) != 0 && NewSetBy > uint32(ECVF_SetByCommandline))
		{
			return ESetResult::ReadOnly;
		}
		return ESetResult::Applied;
	}

	void RecordSetBy(uint32 SetBy)
	{
		// Swaps only the set-by bits and keeps the rest, such as the cheat and read-only flags.
		Flags.store((Flags.load() & ~uint32(ECVF_SetByMask)) | (SetBy & ECVF_SetByMask));
	}

	// Runs the single callback first, then the multicast listeners. The caller must have stored
	// the value and its set-by before this, as listeners receive the variable and may read both.
	void NotifyChanged()
	{
		ChangedCallback.ExecuteIfBound(this);
		ChangedDelegate.Broadcast(this);
	}

	FConsoleVariableDelegate ChangedCallback;
	FConsoleVariableMulticastDelegate ChangedDelegate;
};

// Selects the constructor that binds to the caller's variable. Without the tag, a non-const
// DefaultValue parameter would prefer the T& overload and the variable would be bound to a local
// that is gone once registration returns.
struct FReferenceTag
{
};

template<typename T>
class TConsoleVariable final : public FConsoleVariableBase
{
public:
	// The variable keeps its own value: Data is pointed at OwnedValue, which is declared before
	// Data and so is constructed first.
	TConsoleVariable(const TCHAR* InName, const T& DefaultValue, const TCHAR* InHelp, uint32 InFlags)
		: FConsoleVariableBase(InName, InHelp, InFlags)
		, OwnedValue(DefaultValue)
		, Data(&OwnedValue)
	{
	}

	// Data is pointed at the caller's variable, whose present value serves as the default.
	// RefValue must stay alive as long as this object is in use; OwnedValue is not used.
	TConsoleVariable(FReferenceTag, const TCHAR* InName, T& RefValue, const TCHAR* InHelp, uint32 InFlags)
		: FConsoleVariableBase(InName, InHelp, InFlags)
		, Data(&RefValue)
	{
	}

	// Checks priority, parses, stores, records the source and then notifies. A refusal at either
	// of the first two steps leaves value, set-by and listeners untouched. Setting the same value
	// again still counts as applied and notifies.
	ESetResult TrySet(const TCHAR* InValue, EConsoleVariableFlags SetBy) override
	{
		const ESetResult Check = CheckSetBy(SetBy);
		if (Check != ESetResult::Applied)
		{
			return Check;
		}
		// Parsed into a local first, so a text that fails to parse never reaches the live value.
		T Parsed{};
		if (!ParseValue(FString(InValue ? InValue : TEXT("")), Parsed))
		{
			return ESetResult::BadValue;
		}
		Data.SetValue(Parsed);
		RecordSetBy(uint32(SetBy));
		NotifyChanged();
		return ESetResult::Applied;
	}

	FConsoleVariableBase* CloneDetached() const override
	{
		// Uses the constructor that owns its value, so the copy does not depend on a referenced
		// variable. The added flag hides it from lookups; callbacks and listeners are not carried
		// over.
		return new TConsoleVariable<T>(*Name, Data.GetValueOnAnyThread(), *Help, Flags.load() | ECVF_Unregistered);
	}

	void Inherit(const FString& Text, uint32 SetBy) override
	{
		T Parsed{};
		// Text that does not fit the type is ignored together with its priority: a kept "abc"
		// leaves an integer variable at its default, still open to every source that its own
		// set-by allows.
		if (ParseValue(Text, Parsed))
		{
			Data.SetValue(Parsed);
			RecordSetBy(SetBy);
		}
	}

	const TCHAR* GetTypeDescription() const override { return DescribeType(T{}); }

	bool GetBool() const override { return ConvertToBool(Data.GetValueOnAnyThread()); }
	int32 GetInt() const override { return ConvertToInt(Data.GetValueOnAnyThread()); }
	float GetFloat() const override { return ConvertToFloat(Data.GetValueOnAnyThread()); }
	FString GetString() const override { return FormatValue(Data.GetValueOnAnyThread()); }

	bool IsVariableBool() const override { return std::is_same_v<T, bool>; }
	bool IsVariableInt() const override { return std::is_same_v<T, int32>; }
	bool IsVariableFloat() const override { return std::is_same_v<T, float>; }
	bool IsVariableString() const override { return std::is_same_v<T, FString>; }

	TConsoleVariableData<bool>* AsVariableBool() override { return TypedData<bool>(); }
	TConsoleVariableData<int32>* AsVariableInt() override { return TypedData<int32>(); }
	TConsoleVariableData<float>* AsVariableFloat() override { return TypedData<float>(); }
	TConsoleVariableData<FString>* AsVariableString() override { return TypedData<FString>(); }

private:
	template<typename U>
	TConsoleVariableData<U>* TypedData()
	{
		// Must be resolved at compile time, because for any other U the address of Data has a
		// different type and the return would not compile. Asking an integer variable for its
		// float data gives null, with no conversion.
		if constexpr (std::is_same_v<T, U>)
		{
			return &Data;
		}
		else
		{
			return nullptr;
		}
	}

	T OwnedValue{};
	TConsoleVariableData<T> Data;
};

template<typename DelegateType>
class TConsoleCommand final : public TConsoleObject<IConsoleCommand>
{
public:
	TConsoleCommand(const TCHAR* InName, const TCHAR* InHelp, const DelegateType& InDelegate, uint32 InFlags)
		: TConsoleObject(InName, InHelp, InFlags)
		, Delegate(InDelegate)
	{
	}

	// Returns false only when nothing is bound; a command's own failure is not reported through
	// the result.
	bool Execute(const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& OutputDevice) override
	{
		if (!Delegate.IsBound())
		{
			return false;
		}
		// Each delegate type takes different parameters, so the matching call is chosen at compile
		// time and the other branches are discarded for this instantiation.
		if constexpr (std::is_same_v<DelegateType, FConsoleCommandDelegate>)
		{
			Delegate.Execute();
		}
		else if constexpr (std::is_same_v<DelegateType, FConsoleCommandWithArgsDelegate>)
		{
			Delegate.Execute(Args);
		}
		else if constexpr (std::is_same_v<DelegateType, FConsoleCommandWithWorldDelegate>)
		{
			Delegate.Execute(InWorld);
		}
		else if constexpr (std::is_same_v<DelegateType, FConsoleCommandWithWorldAndArgsDelegate>)
		{
			Delegate.Execute(Args, InWorld);
		}
		else if constexpr (std::is_same_v<DelegateType, FConsoleCommandWithOutputDeviceDelegate>)
		{
			Delegate.Execute(OutputDevice);
		}
		else
		{
			// What remains is the type that takes arguments, world and output device together.
			Delegate.Execute(Args, InWorld, OutputDevice);
		}
		return true;
	}

private:
	DelegateType Delegate;
};

// Splits command arguments at whitespace; "double quotes" group text (spaces included) and are removed.
// Quotes and whitespace are ASCII, so the text is walked byte by byte and other characters copied whole.
TArray<FString> ParseCommandArguments(const FString& Text)
{
	// The line a "b c" "" gives three arguments: a, then b c, then an empty one.
	TArray<FString> Args;
	FString Current;
	bool bInQuotes = false;
	// Tracks whether an argument has begun, separately from its text, so that a pair of quotes
	// with nothing between them still yields an empty argument.
	bool bHasToken = false;
	for (const TCHAR Char : Text)
	{
		if (Char == TEXT('"'))
		{
			// Quotes may open inside a word: x"y z"w becomes the single argument xy zw. If the
			// closing quote is missing, the rest of the line belongs to the argument.
			bInQuotes = !bInQuotes;
			bHasToken = true;
		}
		else if (!bInQuotes && FChar::IsWhitespace(Char))
		{
			if (bHasToken)
			{
				Args.Add(Current);
				Current = FString();
				bHasToken = false;
			}
		}
		else
		{
			Current += Char;
			bHasToken = true;
		}
	}
	// The last argument usually has no whitespace after it and is added here.
	if (bHasToken)
	{
		Args.Add(Current);
	}
	return Args;
}

// ---- Manager -------------------------------------------------------------------------------------

class FConsoleManager final : public IConsoleManager
{
public:
	// The object is built first and handed to AddVariable, which owns it from then on. The result
	// may be an object registered earlier under the same name, and is null when the name is empty
	// or belongs to a command.
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, uint32 Flags) override
	{
		return AddVariable(Name, new TConsoleVariable<bool>(Name, DefaultValue, Help, Flags));
	}

	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags) override
	{
		return AddVariable(Name, new TConsoleVariable<int32>(Name, DefaultValue, Help, Flags));
	}

	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags) override
	{
		return AddVariable(Name, new TConsoleVariable<float>(Name, DefaultValue, Help, Flags));
	}

	// This overload is needed for string literals: without it, a pointer would convert to bool
	// before it converted to FString. A null default becomes empty text.
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, uint32 Flags) override
	{
		return RegisterConsoleVariable(Name, FString(DefaultValue ? DefaultValue : TEXT("")), Help, Flags);
	}

	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags) override
	{
		return AddVariable(Name, new TConsoleVariable<FString>(Name, DefaultValue, Help, Flags));
	}

	// If the name already belongs to a registered variable, the caller gets that first object back
	// and RefValue is not connected to it.
	IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags) override
	{
		return AddVariable(Name, new TConsoleVariable<bool>(FReferenceTag(), Name, RefValue, Help, Flags));
	}

	IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags) override
	{
		return AddVariable(Name, new TConsoleVariable<int32>(FReferenceTag(), Name, RefValue, Help, Flags));
	}

	IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags) override
	{
		return AddVariable(Name, new TConsoleVariable<float>(FReferenceTag(), Name, RefValue, Help, Flags));
	}

	IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags) override
	{
		return AddVariable(Name, new TConsoleVariable<FString>(FReferenceTag(), Name, RefValue, Help, Flags));
	}

	// The overloads differ only in the delegate type, which becomes the template argument of the
	// command object and decides what Execute passes on.
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags) override
	{
		return AddCommand(Name, Help, Command, Flags);
	}

	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags) override
	{
		return AddCommand(Name, Help, Command, Flags);
	}

	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldDelegate& Command, uint32 Flags) override
	{
		return AddCommand(Name, Help, Command, Flags);
	}

	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, uint32 Flags) override
	{
		return AddCommand(Name, Help, Command, Flags);
	}

	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, uint32 Flags) override
	{
		return AddCommand(Name, Help, Command, Flags);
	}

	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags) override
	{
		return AddCommand(Name, Help, Command, Flags);
	}

	// Searches by address and never dereferences the argument before it is found in the table, so
	// a pointer to an object that has already been removed simply matches nothing.
	void UnregisterConsoleObject(IConsoleObject* ConsoleObject, bool bKeepState) override
	{
		if (!ConsoleObject)
		{
			return;
		}
		FScopeLock Lock(&Mutex);
		for (auto It = Objects.begin(); It != Objects.end(); ++It)
		{
			if (It->second.Object.get() == ConsoleObject)
			{
				ReleaseRegistration(It, bKeepState);
				return;
			}
		}
	}

	// Looks the entry up by key, so it also reaches hidden entries; unregistering one of those
	// discards the value it was keeping.
	void UnregisterConsoleObject(const TCHAR* Name, bool bKeepState) override
	{
		FScopeLock Lock(&Mutex);
		const auto It = Objects.find(MakeKey(Name));
		if (It != Objects.end())
		{
			ReleaseRegistration(It, bKeepState);
		}
	}

	IConsoleVariable* FindConsoleVariable(const TCHAR* Name, bool bTrackFrequentCalls) const override
	{
		IConsoleObject* Object = FindConsoleObject(Name, bTrackFrequentCalls);
		return Object ? Object->AsVariable() : nullptr;
	}

	// Hidden entries count as not found. The result is a plain pointer that holds no share of the
	// object, so it must not be used after the object is unregistered.
	IConsoleObject* FindConsoleObject(const TCHAR* Name, bool /*bTrackFrequentCalls*/) const override
	{
		FScopeLock Lock(&Mutex);
		IConsoleObject* Object = FindUnfiltered(Name);
		return Object && !Object->TestFlags(ECVF_Unregistered) ? Object : nullptr;
	}

	bool IsNameRegistered(const TCHAR* Name) const override
	{
		return FindConsoleObject(Name, false) != nullptr;
	}

	// Compares lower-case keys, so "R." finds "r.vsync". A null or empty prefix matches every
	// registered object.
	void ForEachConsoleObjectThatStartsWith(const FConsoleObjectVisitor& Visitor, const TCHAR* ThatStartsWith) const override
	{
		const std::string Prefix = MakeKey(ThatStartsWith);
		VisitMatching(Visitor, [&Prefix](const std::string& Key) { return Key.compare(0, Prefix.size(), Prefix) == 0; });
	}

	void ForEachConsoleObjectThatContains(const FConsoleObjectVisitor& Visitor, const TCHAR* ThatContains) const override
	{
		const std::string Part = MakeKey(ThatContains);
		VisitMatching(Visitor, [&Part](const std::string& Key) { return Key.find(Part) != std::string::npos; });
	}

	// Returns true once the name is recognised, even when the value is refused or the command
	// cannot run, since the reason has then been printed to Ar. False means that the line is blank
	// or the name unknown, and nothing has been printed.
	bool ProcessUserConsoleInput(const TCHAR* Input, FOutputDevice& Ar, UWorld* InWorld) override
	{
		const FString Line = FString(Input ? Input : TEXT("")).TrimStartAndEnd();
		int32 NameEnd = 0;
		while (NameEnd < Line.Len() && !FChar::IsWhitespace(Line[NameEnd]))
		{
			++NameEnd;
		}
		// The name ends at the first whitespace: "r.Foo = 1" splits into "r.Foo" and "= 1".
		FString Typed = Line.Left(NameEnd);
		FString Rest = Line.Mid(NameEnd).TrimStartAndEnd();

		// "Name?" asks for help like "Name ?".
		bool bShowHelp = false;
		// The length test keeps a lone "?" as a name instead of cutting it down to nothing.
		if (Typed.Len() > 1 && Typed.EndsWith(TEXT("?"), ESearchCase::CaseSensitive))
		{
			Typed.LeftChopInline(1);
			bShowHelp = true;
		}
		if (Typed.IsEmpty())
		{
			return false;
		}

		// Held for the whole call: another thread may unregister the object meanwhile.
		FString Name;
		std::shared_ptr<IConsoleObject> Object;
		{
			// The lock covers only the lookup. Commands and change callbacks run after it is
			// released, so they do not hold up other threads that use the manager.
			FScopeLock Lock(&Mutex);
			const auto It = Objects.find(MakeKey(*Typed));
			if (It == Objects.end() || It->second.Object->TestFlags(ECVF_Unregistered))
			{
				return false;
			}
			// Output uses the spelling from registration, not the way the user typed the name.
			Name = It->second.Name;
			Object = It->second.Object;
		}

		if (IConsoleVariable* Variable = Object->AsVariable())
		{
			// The downcast holds because every variable in the table is created in this class as a
			// TConsoleVariable.
			ProcessVariableInput(static_cast<FConsoleVariableBase&>(*Variable), Name, MoveTemp(Rest), bShowHelp, Ar);
			return true;
		}

		IConsoleCommand* Command = Object->AsCommand();
		const TArray<FString> Args = ParseCommandArguments(Rest);
		// Help is handled before the cheat check, so a cheat command can still be explained while
		// cheats are off.
		if (bShowHelp || (Args.Num() == 1 && Args[0] == TEXT("?")))
		{
			PrintHelp(Name, Command->GetHelp(), Ar);
		}
		else if (Command->TestFlags(ECVF_Cheat) && !AreCheatsAllowed())
		{
			Ar.Logf(TEXT("%s is a cheat command and cheats are not allowed."), *Name);
		}
		else if (!Command->Execute(Args, InWorld, Ar))
		{
			Ar.Logf(TEXT("%s has nothing bound to run."), *Name);
		}
		return true;
	}

	void SetCheatsAllowed(bool bAllowed) override { bCheatsAllowed.store(bAllowed); }
	bool AreCheatsAllowed() const override { return bCheatsAllowed.load(); }

	// One "Key=Value" line of an ini section; Where names the file and line it was read from.
	void SetFromIni(const FString& Key, const FString& Value, uint32 SetBy, bool bAllowCheating, const TCHAR* Section, const TCHAR* Where)
	{
		// Takes a share of the object, so that the set below can run without the lock while
		// another thread unregisters it.
		std::shared_ptr<IConsoleObject> Existing;
		{
			FScopeLock Lock(&Mutex);
			// Finds hidden entries too. A second ini line for a variable still waiting updates the
			// kept string under the usual priority rule, so with equal priority the later line
			// wins.
			const auto It = Objects.find(MakeKey(*Key));
			if (It == Objects.end())
			{
				// Not registered yet: keep the value for the variable's registration to take over.
				InsertOrReplace(*Key, new TConsoleVariable<FString>(*Key, Value, TEXT(""), ECVF_Unregistered | ECVF_CreatedFromIni | (SetBy & ECVF_SetByMask)));
				return;
			}
			Existing = It->second.Object;
		}
		IConsoleVariable* Variable = Existing->AsVariable();
		if (!Variable)
		{
			UE_LOG(LogConsoleManager, Warning, TEXT("%s: [%s] sets '%s', which is a console command, not a variable"), Where, Section, *Key);
			return;
		}
		if (Variable->TestFlags(ECVF_Cheat) && !bAllowCheating)
		{
			UE_LOG(LogConsoleManager, Warning, TEXT("%s: [%s] may not set the cheat console variable '%s'"), Where, Section, *Key);
			return;
		}
		// Only the set-by bits of the argument are passed on; other flags in SetBy have no effect
		// on the variable.
		static_cast<FConsoleVariableBase*>(Variable)->SetReportingAt(*Value, EConsoleVariableFlags(SetBy & ECVF_SetByMask), Where);
	}

private:
	// Shared so that a call running outside the lock keeps its object alive through an unregister.
	struct FEntry
	{
		// The name as written at registration; the map key holds the lower-case form.
		FString Name;
		std::shared_ptr<IConsoleObject> Object;
		// Registrations handed this object (a same-named registration gets the first one's object);
		// it is removed when the last of them unregisters.
		int32 Registrants = 1;
	};

	// Caller holds Mutex.
	IConsoleObject* FindUnfiltered(const TCHAR* Name) const
	{
		// Returns hidden entries as well, so callers have to test ECVF_Unregistered themselves.
		const auto It = Objects.find(MakeKey(Name));
		return It != Objects.end() ? It->second.Object.get() : nullptr;
	}

	// Takes ownership of NewObject; returns what is registered under the name afterwards.
	IConsoleObject* AddObject(const TCHAR* Name, IConsoleObject* NewObject)
	{
		// Ownership has already passed to this method, so the refused object is deleted here.
		if (!Name || !*Name)
		{
			UE_LOG(LogConsoleManager, Error, TEXT("A console object needs a name"));
			delete NewObject;
			return nullptr;
		}

		FScopeLock Lock(&Mutex);
		const auto It = Objects.find(MakeKey(Name));
		// The name is taken by a live object, so the existing one stays and the new one is thrown
		// away.
		if (It != Objects.end() && !It->second.Object->TestFlags(ECVF_Unregistered))
		{
			// Same kind means variable or command, not value type: registering an integer under
			// the name of a boolean variable returns the boolean one.
			const bool bSameKind = (It->second.Object->AsVariable() != nullptr) == (NewObject->AsVariable() != nullptr);
			UE_CLOG(bSameKind, LogConsoleManager, Warning, TEXT("The console object '%s' is registered twice; the first registration stays"), Name);
			UE_CLOG(!bSameKind, LogConsoleManager, Error, TEXT("'%s' is already registered as a console %s"), Name,
				It->second.Object->AsVariable() ? TEXT("variable") : TEXT("command"));
			if (bSameKind)
			{
				// With two registrations the count is 2, the first unregister lowers it to 1 and
				// the second removes the entry. A registration of the other kind is not counted,
				// because AddVariable or AddCommand gives its caller null.
				++It->second.Registrants;
			}
			delete NewObject;
			return It->second.Object.get();
		}

		if (It != Objects.end())
		{
			// An ini (or an earlier registration) left a value here: the new variable starts from it.
			IConsoleVariable* Kept = It->second.Object->AsVariable();
			IConsoleVariable* NewVariable = NewObject->AsVariable();
			// Only a value that some source has set is carried over. One still at constructor
			// priority was just the old default, and the new registration's default replaces it.
			const uint32 KeptSetBy = uint32(It->second.Object->GetFlags()) & ECVF_SetByMask;
			if (Kept && NewVariable && KeptSetBy > uint32(ECVF_SetByConstructor))
			{
				// The value travels as text because the types can differ: an ini line kept as the
				// string "1" becomes the integer 1.
				static_cast<FConsoleVariableBase*>(NewVariable)->Inherit(Kept->GetString(), KeptSetBy);
			}
		}
		// Must follow the takeover above, since it releases the table's share of the old entry's
		// object, from which the value was read.
		InsertOrReplace(Name, NewObject);
		return NewObject;
	}

	// Caller holds Mutex.
	void InsertOrReplace(const TCHAR* Name, IConsoleObject* Object)
	{
		// Creates the entry or reuses the one under this key. Replacing the pointer destroys the
		// old object unless a running call still shares it.
		FEntry& Entry = Objects[MakeKey(Name)];
		Entry.Name = Name;
		Entry.Object.reset(Object);
		Entry.Registrants = 1;
	}

	IConsoleVariable* AddVariable(const TCHAR* Name, FConsoleVariableBase* NewVariable)
	{
		IConsoleObject* Registered = AddObject(Name, NewVariable);
		// When the name belongs to a command, AddObject returns that command, and the conversion
		// turns it into null.
		return Registered ? Registered->AsVariable() : nullptr;
	}

	template<typename DelegateType>
	IConsoleCommand* AddCommand(const TCHAR* Name, const TCHAR* Help, const DelegateType& Command, uint32 Flags)
	{
		// The new object is deleted inside AddObject if the name is already taken, so Registered
		// is the only pointer to use from here.
		IConsoleObject* Registered = AddObject(Name, new TConsoleCommand<DelegateType>(Name, Help, Command, Flags));
		return Registered ? Registered->AsCommand() : nullptr;
	}

	// Caller holds Mutex. Ends one registration; the entry goes when no registration is left.
	void ReleaseRegistration(std::map<std::string, FEntry>::iterator It, bool bKeepState)
	{
		// Others still use the shared object, so only the count drops. bKeepState has no effect
		// until the last registration ends.
		if (It->second.Registrants > 1 && !It->second.Object->TestFlags(ECVF_Unregistered))
		{
			--It->second.Registrants;
			return;
		}
		IConsoleObject* Object = It->second.Object.get();
		IConsoleVariable* Variable = Object->AsVariable();
		// Only a registered variable has state to keep. Commands, and hidden entries being
		// unregistered by name, are erased even when bKeepState is set.
		if (bKeepState && Variable && !Object->TestFlags(ECVF_Unregistered))
		{
			// The copy owns its value, so a reference variable's storage may go away now.
			It->second.Object.reset(static_cast<FConsoleVariableBase*>(Variable)->CloneDetached());
			It->second.Registrants = 1;
		}
		else
		{
			Objects.erase(It);
		}
	}

	// Collects the matches under the lock and calls the visitor after releasing it, so a visitor
	// may register or unregister objects without disturbing the iteration.
	template<typename PredicateType>
	void VisitMatching(const FConsoleObjectVisitor& Visitor, PredicateType&& Matches) const
	{
		std::vector<std::pair<FString, std::shared_ptr<IConsoleObject>>> Found;
		{
			FScopeLock Lock(&Mutex);
			for (const auto& [Key, Entry] : Objects)
			{
				if (!Entry.Object->TestFlags(ECVF_Unregistered) && Matches(Key))
				{
					// The shared pointer keeps the object alive until its visit; one unregistered
					// by an earlier visitor call is therefore still visited.
					Found.emplace_back(Entry.Name, Entry.Object);
				}
			}
		}
		for (const auto& [Name, Object] : Found)
		{
			Visitor.ExecuteIfBound(*Name, Object.get());
		}
	}

	void ProcessVariableInput(FConsoleVariableBase& Variable, const FString& Name, FString Value, bool bShowHelp, FOutputDevice& Ar)
	{
		// Typed as in an ini ("Name = Value", "Name "Value""): the '=' and the quotes are not part of the value.
		if (Value.Len() > 0 && Value[0] == TEXT('='))
		{
			// The sign goes before the quotes are examined, so = "a b" ends up as a b.
			Value = Value.Mid(1).TrimStartAndEnd();
		}
		if (Value.Len() >= 2 && Value[0] == TEXT('"') && Value[Value.Len() - 1] == TEXT('"'))
		{
			Value = Value.Mid(1, Value.Len() - 2);
		}

		// Help and the plain query below come before the cheat check: cheat variables can be read
		// while cheats are off, but not set.
		if (bShowHelp || Value == TEXT("?"))
		{
			PrintHelp(Name, Variable.GetHelp(), Ar);
			return;
		}
		// A name without a value prints the current value and its source. A bare pair of quotes is
		// empty by now and is treated the same way.
		if (Value.IsEmpty())
		{
			Ar.Logf(TEXT("%s = \"%s\"      LastSetBy: %s"), *Name, *Variable.GetString(), GetConsoleVariableSetByName(Variable.GetFlags()));
			return;
		}
		if (Variable.TestFlags(ECVF_Cheat) && !AreCheatsAllowed())
		{
			Ar.Logf(TEXT("%s is a cheat variable and cheats are not allowed."), *Name);
			return;
		}

		const FString Previous = Variable.GetString();
		// Calls TrySet and not Set, so the outcome is printed to the output device that the input
		// came with instead of the log.
		switch (Variable.TrySet(*Value, ECVF_SetByConsole))
		{
		case ESetResult::Applied:
			// Reads the value back, which shows what was really stored: typing 1.9 for an integer
			// variable prints 1.
			Ar.Logf(TEXT("%s = \"%s\""), *Name, *Variable.GetString());
			break;
		case ESetResult::ReadOnly:
			Ar.Logf(TEXT("Error: %s is read only!"), *Name);
			break;
		case ESetResult::BadValue:
			Ar.Logf(TEXT("Error: '%s' is not %s; %s stays \"%s\"."), *Value, Variable.GetTypeDescription(), *Name, *Previous);
			break;
		// Some source above the console's priority holds the variable; the message names it from
		// the flags, which the refused attempt left unchanged.
		case ESetResult::LowerPriority:
			Ar.Logf(TEXT("%s was set by %s and keeps \"%s\"."), *Name, GetConsoleVariableSetByName(Variable.GetFlags()), *Previous);
			break;
		}
	}

	static void PrintHelp(const FString& Name, const TCHAR* Help, FOutputDevice& Ar)
	{
		Ar.Logf(TEXT("HELP for '%s':"), *Name);
		Ar.Log(Help && *Help ? Help : TEXT("(no help)"));
	}

	// Guards Objects and the entries in it, not the values inside the objects. It is mutable so
	// that the const lookups can lock it.
	mutable FCriticalSection Mutex;
	// Holds registered objects and hidden kept values side by side, told apart by
	// ECVF_Unregistered. The map is sorted by key, so visitors see objects in the order of their
	// lower-case names.
	std::map<std::string, FEntry> Objects;
	std::atomic<bool> bCheatsAllowed{true};
};

// Created on first use, so static console objects in other source files can register whatever the
// order of their initialisation.
FConsoleManager& GetManager()
{
	// Never destroyed: static console objects unregister themselves while the program exits.
	static FConsoleManager* Manager = new FConsoleManager();
	return *Manager;
}
}

IConsoleManager& IConsoleManager::Get()
{
	return ConsoleManagerPrivate::GetManager();
}

// Gives null when the name is unknown or the variable is not an integer one; nothing is converted.
// The pointer leads into the variable object and lasts no longer than that object.
TConsoleVariableData<int32>* IConsoleManager::FindTConsoleVariableDataInt(const TCHAR* Name) const
{
	IConsoleObject* Object = FindConsoleObject(Name);
	return Object ? Object->AsVariableInt() : nullptr;
}

TConsoleVariableData<float>* IConsoleManager::FindTConsoleVariableDataFloat(const TCHAR* Name) const
{
	IConsoleObject* Object = FindConsoleObject(Name);
	return Object ? Object->AsVariableFloat() : nullptr;
}

void IConsoleManager::ReportUnknownCommand(const TCHAR* Input, FOutputDevice& Ar)
{
	Ar.Logf(TEXT("Command not recognized: %s"), *FString(Input ? Input : TEXT("")).TrimStartAndEnd());
}

// Masks out everything but the set-by bits, so a variable's complete flags can be passed. A set-by
// value without a name here gives "Unknown".
const TCHAR* GetConsoleVariableSetByName(EConsoleVariableFlags ConsoleVariableFlags)
{
	switch (uint32(ConsoleVariableFlags) & ECVF_SetByMask)
	{
	case ECVF_SetByConstructor: return TEXT("Constructor");
	case ECVF_SetByScalability: return TEXT("Scalability");
	case ECVF_SetByGameSetting: return TEXT("GameSetting");
	case ECVF_SetByProjectSetting: return TEXT("ProjectSetting");
	case ECVF_SetBySystemSettingsIni: return TEXT("SystemSettingsIni");
	case ECVF_SetByDeviceProfile: return TEXT("DeviceProfile");
	case ECVF_SetByGameOverride: return TEXT("GameOverride");
	case ECVF_SetByConsoleVariablesIni: return TEXT("ConsoleVariablesIni");
	case ECVF_SetByCommandline: return TEXT("Commandline");
	case ECVF_SetByCode: return TEXT("Code");
	case ECVF_SetByConsole: return TEXT("Console");
	default: return TEXT("Unknown");
	}
}

// Sends each entry of one ini section to the manager at the given priority. A section that cannot
// be found is skipped silently, since having no settings for it is not an error.
void ApplyCVarSettingsFromIni(const TCHAR* InSectionName, const TCHAR* InIniFilename, uint32 SetBy, bool bAllowCheating)
{
	if (!GConfig)
	{
		UE_LOG(LogConsoleManager, Warning, TEXT("Console variables in [%s] of %s were not applied: the config system is not initialised"), InSectionName, InIniFilename);
		return;
	}
	TArray<FConfigSectionEntry> Entries;
	if (!GConfig->GetSectionEntries(InSectionName, Entries, InIniFilename))
	{
		return;
	}
	// Entries are applied in the order the config returns them, so if a key occurs twice with the
	// same priority, the later one stands.
	for (const FConfigSectionEntry& Entry : Entries)
	{
		FString Value = Entry.Value.GetValue().TrimStartAndEnd();
		// Trimming has put the quotes at the two ends; one pair is removed and spaces inside it
		// survive, so "  a " in quotes keeps its blanks.
		if (Value.Len() >= 2 && Value[0] == TEXT('"') && Value[Value.Len() - 1] == TEXT('"'))
		{
			Value = Value.Mid(1, Value.Len() - 2);
		}
		// Reports name the layer the line came from (a Default file, or the saved one).
		const FString Origin = Entry.Value.GetOrigin();
		// Falls back to the file name that was asked for when the entry carries no origin.
		const FString Where = Origin.IsEmpty() ? FString(InIniFilename) : Origin;
		ConsoleManagerPrivate::GetManager().SetFromIni(Entry.Key.ToString(), Value, SetBy, bAllowCheating, InSectionName, *Where);
	}
}

// ---- Auto-registering objects --------------------------------------------------------------------

FAutoConsoleObject::FAutoConsoleObject(IConsoleObject* InTarget)
	: Target(InTarget)
{
	// Registration returns null for an empty name as well as for a name held by the other kind of
	// object, and the methods of the derived classes rely on a valid target.
	checkf(Target, "The console object could not be registered (its name is taken by another kind of object)");
}

FAutoConsoleObject::~FAutoConsoleObject()
{
	// Gives up one registration. When several objects share a name, the console object stays until
	// the last of them is destroyed; this also works during program exit, as the manager is never
	// destroyed.
	IConsoleManager::Get().UnregisterConsoleObject(Target);
}

FAutoConsoleVariable::FAutoConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariable(Name, DefaultValue, Help, Flags))
{
}

FAutoConsoleVariable::FAutoConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariable(Name, DefaultValue, Help, Flags))
{
}

FAutoConsoleVariable::FAutoConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariable(Name, DefaultValue, Help, Flags))
{
}

// Takes string literals, which would otherwise convert to bool and register a boolean variable.
FAutoConsoleVariable::FAutoConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariable(Name, DefaultValue, Help, Flags))
{
}

// Delegates to the plain constructor, so the variable is registered before the callback is
// attached.
FAutoConsoleVariable::FAutoConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags)
	: FAutoConsoleVariable(Name, DefaultValue, Help, Flags)
{
	// A value taken over from an ini during registration does not run the callback, because it is
	// attached only now. Code that needs the starting value has to read it from the variable.
	AsVariable()->SetOnChangedCallback(Callback);
}

FAutoConsoleVariable::FAutoConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags)
	: FAutoConsoleVariable(Name, DefaultValue, Help, Flags)
{
	AsVariable()->SetOnChangedCallback(Callback);
}

FAutoConsoleVariable::FAutoConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags)
	: FAutoConsoleVariable(Name, DefaultValue, Help, Flags)
{
	AsVariable()->SetOnChangedCallback(Callback);
}

FAutoConsoleVariable::FAutoConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags)
	: FAutoConsoleVariable(Name, DefaultValue, Help, Flags)
{
	AsVariable()->SetOnChangedCallback(Callback);
}

// RefValue must outlive this object, whose destructor ends the registration; both are usually
// static variables in the same source file.
FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
{
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
{
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
{
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
{
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags)
	: FAutoConsoleVariableRef(Name, RefValue, Help, Flags)
{
	// As with the owning variables, only sets after this point reach the callback; a kept value
	// has already been applied without it.
	AsVariable()->SetOnChangedCallback(Callback);
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags)
	: FAutoConsoleVariableRef(Name, RefValue, Help, Flags)
{
	AsVariable()->SetOnChangedCallback(Callback);
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags)
	: FAutoConsoleVariableRef(Name, RefValue, Help, Flags)
{
	AsVariable()->SetOnChangedCallback(Callback);
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags)
	: FAutoConsoleVariableRef(Name, RefValue, Help, Flags)
{
	AsVariable()->SetOnChangedCallback(Callback);
}

// The constructors of this class differ only in the delegate type, which decides whether the
// command receives arguments, a world or an output device.
FAutoConsoleCommand::FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

FAutoConsoleCommand::FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

FAutoConsoleCommand::FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

FAutoConsoleCommand::FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

FAutoConsoleCommand::FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

// For commands that need the world but no arguments; the world is the one passed to
// ProcessUserConsoleInput with the typed line.
FAutoConsoleCommandWithWorld::FAutoConsoleCommandWithWorld(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

FAutoConsoleCommandWithWorldAndArgs::FAutoConsoleCommandWithWorldAndArgs(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

FAutoConsoleCommandWithOutputDevice::FAutoConsoleCommandWithOutputDevice(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

// For commands that need everything: the parsed arguments, the world and the device to which the
// typed line's output goes.
FAutoConsoleCommandWithWorldArgsAndOutputDevice::FAutoConsoleCommandWithWorldArgsAndOutputDevice(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags)
	: FAutoConsoleObject(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}
