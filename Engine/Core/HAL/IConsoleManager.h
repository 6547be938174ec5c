#pragma once

// Console variables and commands: named settings and actions reachable from the console, ini files
// and code. Variables remember who set them last; a lower-priority source cannot override a higher one.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"

#include <atomic>
#include <mutex>
#include <type_traits>

class FOutputDevice;
class IConsoleObject;
class IConsoleVariable;
struct IConsoleCommand;
class UWorld;

enum EConsoleVariableFlags
{
	ECVF_FlagMask = 0x0000ffff,
	ECVF_Default = 0x0,
	/** Only usable while cheats are allowed. */
	ECVF_Cheat = 0x1,
	/** Set only by its constructor, ini files and the command line; the console and code cannot change it. */
	ECVF_ReadOnly = 0x4,
	/** Kept after unregistering (or made by an ini before registration) so its value survives. */
	ECVF_Unregistered = 0x8,
	ECVF_CreatedFromIni = 0x10,
	/** Accepted for compatibility; there is no separate render thread. */
	ECVF_RenderThreadSafe = 0x20,
	ECVF_Scalability = 0x40,
	ECVF_ScalabilityGroup = 0x80,
	ECVF_Preview = 0x100,

	// Who set the value last, in ascending priority.
	ECVF_SetByMask = 0xff000000,
	ECVF_SetByConstructor = 0x00000000,
	ECVF_SetByScalability = 0x01000000,
	ECVF_SetByGameSetting = 0x02000000,
	ECVF_SetByProjectSetting = 0x03000000,
	ECVF_SetBySystemSettingsIni = 0x04000000,
	ECVF_SetByDeviceProfile = 0x05000000,
	ECVF_SetByGameOverride = 0x06000000,
	ECVF_SetByConsoleVariablesIni = 0x07000000,
	ECVF_SetByCommandline = 0x08000000,
	ECVF_SetByCode = 0x09000000,
	ECVF_SetByConsole = 0x0A000000,
};

/** "Constructor", "Code", "Console", ...: the set-by part of the flags as a word. */
CORE_API const TCHAR* GetConsoleVariableSetByName(EConsoleVariableFlags ConsoleVariableFlags);

DECLARE_DELEGATE_OneParam(FConsoleVariableDelegate, IConsoleVariable*);
DECLARE_MULTICAST_DELEGATE_OneParam(FConsoleVariableMulticastDelegate, IConsoleVariable*);
DECLARE_DELEGATE(FConsoleCommandDelegate);
DECLARE_DELEGATE_OneParam(FConsoleCommandWithArgsDelegate, const TArray<FString>&);
DECLARE_DELEGATE_OneParam(FConsoleCommandWithWorldDelegate, UWorld*);
DECLARE_DELEGATE_TwoParams(FConsoleCommandWithWorldAndArgsDelegate, const TArray<FString>&, UWorld*);
DECLARE_DELEGATE_OneParam(FConsoleCommandWithOutputDeviceDelegate, FOutputDevice&);
DECLARE_DELEGATE_ThreeParams(FConsoleCommandWithWorldArgsAndOutputDeviceDelegate, const TArray<FString>&, UWorld*, FOutputDevice&);
DECLARE_DELEGATE_TwoParams(FConsoleObjectVisitor, const TCHAR*, IConsoleObject*);

namespace ConsoleVariablePrivate
{
// Guards string values, which cannot be read or written in one atomic step.
CORE_API std::mutex& GetStringValueMutex();

// Reads and writes of a value that another thread may read at the same time.
template<typename T>
T LoadValue(const T& Storage)
{
	if constexpr (std::is_arithmetic_v<T>)
	{
		return std::atomic_ref<T>(const_cast<T&>(Storage)).load(std::memory_order_relaxed);
	}
	else
	{
		std::lock_guard<std::mutex> Guard(GetStringValueMutex());
		return Storage;
	}
}

template<typename T>
void StoreValue(T& Storage, const T& Value)
{
	if constexpr (std::is_arithmetic_v<T>)
	{
		std::atomic_ref<T>(Storage).store(Value, std::memory_order_relaxed);
	}
	else
	{
		std::lock_guard<std::mutex> Guard(GetStringValueMutex());
		Storage = Value;
	}
}
}

/** The typed value of a variable; a reference variable's data reads the referenced storage. */
template<class T>
class TConsoleVariableData
{
public:
	explicit TConsoleVariableData(T* InStorage) : Storage(InStorage) {}

	TConsoleVariableData(const TConsoleVariableData&) = delete;
	TConsoleVariableData& operator=(const TConsoleVariableData&) = delete;

	T GetValueOnGameThread() const { return ConsoleVariablePrivate::LoadValue(*Storage); }
	T GetValueOnRenderThread() const { return ConsoleVariablePrivate::LoadValue(*Storage); }
	T GetValueOnAnyThread(bool /*bForceGameThread*/ = false) const { return ConsoleVariablePrivate::LoadValue(*Storage); }

	/** Written by the owning variable's Set; game code sets through IConsoleVariable. */
	void SetValue(const T& NewValue) { ConsoleVariablePrivate::StoreValue(*Storage, NewValue); }

private:
	T* Storage;
};

/** A variable or a command. */
class CORE_API IConsoleObject
{
public:
	virtual ~IConsoleObject() = default;

	virtual const TCHAR* GetHelp() const = 0;
	virtual void SetHelp(const TCHAR* Value) = 0;
	virtual EConsoleVariableFlags GetFlags() const = 0;
	virtual void SetFlags(const EConsoleVariableFlags Value) = 0;

	void ClearFlags(const EConsoleVariableFlags Value) { SetFlags(EConsoleVariableFlags(GetFlags() & ~uint32(Value))); }
	bool TestFlags(const EConsoleVariableFlags Value) const { return (uint32(GetFlags()) & uint32(Value)) != 0; }

	virtual IConsoleVariable* AsVariable() { return nullptr; }
	virtual IConsoleCommand* AsCommand() { return nullptr; }

	virtual bool IsVariableBool() const { return false; }
	virtual bool IsVariableInt() const { return false; }
	virtual bool IsVariableFloat() const { return false; }
	virtual bool IsVariableString() const { return false; }

	virtual TConsoleVariableData<bool>* AsVariableBool() { return nullptr; }
	virtual TConsoleVariableData<int32>* AsVariableInt() { return nullptr; }
	virtual TConsoleVariableData<float>* AsVariableFloat() { return nullptr; }
	virtual TConsoleVariableData<FString>* AsVariableString() { return nullptr; }
};

/** A named value of one type (bool, int32, float or FString), readable as any of them. */
class CORE_API IConsoleVariable : public IConsoleObject
{
public:
	/**
	 * Parses and stores the value. Ignored (with a log line) when SetBy ranks below whoever set it
	 * last, when the variable is read-only and SetBy is neither its constructor nor an ini or the
	 * command line, or when the text is not a value of the variable's type. An accepted Set runs the
	 * change callback and the OnChangedDelegate bindings.
	 */
	virtual void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) = 0;

	void Set(bool InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { Set(InValue ? TEXT("1") : TEXT("0"), SetBy); }
	void Set(int32 InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { Set(*FString::FromInt(InValue), SetBy); }
	void Set(float InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { Set(*FString::Printf(TEXT("%.9g"), double(InValue)), SetBy); }
	void Set(const FString& InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { Set(*InValue, SetBy); }

	virtual bool GetBool() const = 0;
	virtual int32 GetInt() const = 0;
	virtual float GetFloat() const = 0;
	virtual FString GetString() const = 0;

	void GetValue(bool& OutValue) const { OutValue = GetBool(); }
	void GetValue(int32& OutValue) const { OutValue = GetInt(); }
	void GetValue(float& OutValue) const { OutValue = GetFloat(); }
	void GetValue(FString& OutValue) const { OutValue = GetString(); }

	/** Replaces the single callback run after each accepted Set (before the multicast bindings). */
	virtual void SetOnChangedCallback(const FConsoleVariableDelegate& Callback) = 0;

	virtual FConsoleVariableMulticastDelegate& OnChangedDelegate() = 0;

	IConsoleVariable* AsVariable() override { return this; }
};

/** An action with arguments. */
struct CORE_API IConsoleCommand : public IConsoleObject
{
	/** Runs the command; false when its delegate is not bound. */
	virtual bool Execute(const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& OutputDevice) = 0;

	IConsoleCommand* AsCommand() override { return this; }
};

/** The registry of every console object; names ignore case. */
struct CORE_API IConsoleManager
{
	/** The manager; usable from static initialisers and until the program ends. */
	static IConsoleManager& Get();

	// Registering a name that is already registered keeps the first object (and logs); registering over
	// an unregistered entry takes over the value that entry was given (by an ini, or before unregistering).
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;

	/** The variable reads and writes RefValue, which must outlive its registration. */
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;

	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldDelegate& Command, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags = ECVF_Default) = 0;

	/**
	 * Removes the object and frees it. With bKeepState a variable's value (and who set it) stays
	 * behind under its name, unregistered, for a later registration to take over.
	 */
	virtual void UnregisterConsoleObject(IConsoleObject* ConsoleObject, bool bKeepState = true) = 0;
	virtual void UnregisterConsoleObject(const TCHAR* Name, bool bKeepState = true) = 0;

	/** A registered variable by name, or null (unregistered entries are not found). */
	virtual IConsoleVariable* FindConsoleVariable(const TCHAR* Name, bool bTrackFrequentCalls = true) const = 0;

	/** A registered variable or command by name, or null. */
	virtual IConsoleObject* FindConsoleObject(const TCHAR* Name, bool bTrackFrequentCalls = true) const = 0;

	virtual bool IsNameRegistered(const TCHAR* Name) const = 0;

	TConsoleVariableData<int32>* FindTConsoleVariableDataInt(const TCHAR* Name) const;
	TConsoleVariableData<float>* FindTConsoleVariableDataFloat(const TCHAR* Name) const;

	/** Visits registered objects whose name starts with the text (ignoring case), in name order. */
	virtual void ForEachConsoleObjectThatStartsWith(const FConsoleObjectVisitor& Visitor, const TCHAR* ThatStartsWith = TEXT("")) const = 0;

	/** Visits registered objects whose name contains the text (ignoring case), in name order. */
	virtual void ForEachConsoleObjectThatContains(const FConsoleObjectVisitor& Visitor, const TCHAR* ThatContains) const = 0;

	/**
	 * Runs one line of console input naming a variable or command: "Var" prints the value, "Var Value"
	 * sets it (SetByConsole) and echoes `Var = "Value"`, "Var ?" prints the help; a command gets the
	 * rest of the line as whitespace-separated arguments ("quoted text" is one argument). False when
	 * the first word names nothing, so the caller can try other handlers.
	 */
	virtual bool ProcessUserConsoleInput(const TCHAR* Input, FOutputDevice& Ar, UWorld* InWorld) = 0;

	/** While cheats are not allowed, the console refuses to run cheat commands or set cheat variables. */
	virtual void SetCheatsAllowed(bool bAllowed) = 0;
	virtual bool AreCheatsAllowed() const = 0;

	/** The reply when no handler took a line of input: "Command not recognized: <Input>". */
	static void ReportUnknownCommand(const TCHAR* Input, FOutputDevice& Ar);

protected:
	virtual ~IConsoleManager() = default;
};

/**
 * Applies the "Key=Value" lines of a section of an ini in GConfig to console variables with the given
 * set-by priority. Names not registered yet are kept as unregistered entries that their registration
 * takes over. Cheat variables are skipped unless bAllowCheating.
 */
CORE_API void ApplyCVarSettingsFromIni(const TCHAR* InSectionName, const TCHAR* InIniFilename, uint32 SetBy, bool bAllowCheating = false);

/** Base of the objects that register a console object for their own lifetime (usually static). */
class CORE_API FAutoConsoleObject
{
public:
	IConsoleVariable* AsVariable() const { return Target ? Target->AsVariable() : nullptr; }

	FAutoConsoleObject(const FAutoConsoleObject&) = delete;
	FAutoConsoleObject& operator=(const FAutoConsoleObject&) = delete;

protected:
	explicit FAutoConsoleObject(IConsoleObject* InTarget);
	virtual ~FAutoConsoleObject();

	IConsoleObject* Target;
};

/** A variable of one of the four types, owned by the console manager. */
class CORE_API FAutoConsoleVariable : public FAutoConsoleObject
{
public:
	FAutoConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default);
	FAutoConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default);
	FAutoConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default);
	FAutoConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default);

	IConsoleVariable& operator*() const { return *AsVariable(); }
	IConsoleVariable* operator->() const { return AsVariable(); }
};

/** A variable over storage the caller owns, which must outlive this object. */
class CORE_API FAutoConsoleVariableRef : public FAutoConsoleObject
{
public:
	FAutoConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default);

	IConsoleVariable& operator*() const { return *AsVariable(); }
	IConsoleVariable* operator->() const { return AsVariable(); }
};

namespace ConsoleVariablePrivate
{
// The typed data of a registered variable of type T; a variable of another type under the name is a
// programming error caught at registration.
template<typename T>
TConsoleVariableData<T>* GetTypedData(IConsoleObject* Object)
{
	static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int32> || std::is_same_v<T, float> || std::is_same_v<T, FString>,
		"Console variables are bool, int32, float or FString");
	if (!Object)
	{
		return nullptr;
	}
	if constexpr (std::is_same_v<T, bool>)
	{
		return Object->AsVariableBool();
	}
	else if constexpr (std::is_same_v<T, int32>)
	{
		return Object->AsVariableInt();
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		return Object->AsVariableFloat();
	}
	else
	{
		return Object->AsVariableString();
	}
}

template<typename T>
IConsoleVariable* RegisterTyped(const TCHAR* Name, const T& DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return IConsoleManager::Get().RegisterConsoleVariable(Name, DefaultValue, Help, Flags);
}
}

/** A typed variable owned by the console manager, read fast through its typed data. */
template<class T>
class TAutoConsoleVariable : public FAutoConsoleObject
{
public:
	TAutoConsoleVariable(const TCHAR* Name, const T& DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default)
		: FAutoConsoleObject(ConsoleVariablePrivate::RegisterTyped<T>(Name, DefaultValue, Help, Flags))
		, Ref(ConsoleVariablePrivate::GetTypedData<T>(Target))
	{
		checkf(Ref, "A console variable of another type already uses this name");
	}

	TAutoConsoleVariable(const TCHAR* Name, const T& DefaultValue, const TCHAR* Help, const FConsoleVariableDelegate& Callback, uint32 Flags = ECVF_Default)
		: TAutoConsoleVariable(Name, DefaultValue, Help, Flags)
	{
		AsVariable()->SetOnChangedCallback(Callback);
	}

	T GetValueOnGameThread() const { return Ref->GetValueOnGameThread(); }
	T GetValueOnRenderThread() const { return Ref->GetValueOnRenderThread(); }
	T GetValueOnAnyThread(bool bForceGameThread = false) const { return Ref->GetValueOnAnyThread(bForceGameThread); }

	IConsoleVariable& operator*() const { return *AsVariable(); }
	IConsoleVariable* operator->() const { return AsVariable(); }

private:
	TConsoleVariableData<T>* Ref;
};

/** A command registered for the object's lifetime. */
class CORE_API FAutoConsoleCommand : public FAutoConsoleObject
{
public:
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags = ECVF_Default);
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags = ECVF_Default);
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, uint32 Flags = ECVF_Default);
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, uint32 Flags = ECVF_Default);
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags = ECVF_Default);
};

class CORE_API FAutoConsoleCommandWithWorld : public FAutoConsoleObject
{
public:
	FAutoConsoleCommandWithWorld(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldDelegate& Command, uint32 Flags = ECVF_Default);
};

class CORE_API FAutoConsoleCommandWithWorldAndArgs : public FAutoConsoleObject
{
public:
	FAutoConsoleCommandWithWorldAndArgs(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, uint32 Flags = ECVF_Default);
};

class CORE_API FAutoConsoleCommandWithOutputDevice : public FAutoConsoleObject
{
public:
	FAutoConsoleCommandWithOutputDevice(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, uint32 Flags = ECVF_Default);
};

class CORE_API FAutoConsoleCommandWithWorldArgsAndOutputDevice : public FAutoConsoleObject
{
public:
	FAutoConsoleCommandWithWorldArgsAndOutputDevice(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags = ECVF_Default);
};
