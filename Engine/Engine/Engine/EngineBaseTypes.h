#pragma once

// Base types of the engine layer: tick groups and tick functions, level tick kinds, input events,
// mouse capture and lock modes, travel types and the map URL.

#include "CoreTypes.h"
#include "Async/TaskGraphInterfaces.h"
#include "Containers/Array.h"
#include "Containers/EnumAsByte.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "EngineBaseTypes.generated.h"

class AActor;
class UActorComponent;
class ULevel;
class UObject;
class FTickTaskLevel;
class FTickTaskManager;

// Ticks run on the game thread; the completion event only keeps the engine's call shape.
class FGraphEvent
{
};
struct FGraphEventRef
{
	FGraphEvent* GetReference() const { return nullptr; }
	bool IsValid() const { return false; }
};

// What kind of frame a world runs.
enum ELevelTick
{
	// Time advances, nothing ticks.
	LEVELTICK_TimeOnly = 0,
	// Viewports only (editor); actors do not tick.
	LEVELTICK_ViewportsOnly = 1,
	// A full game frame.
	LEVELTICK_All = 2,
	// The game is paused: only what ticks even when paused runs.
	LEVELTICK_PauseTick = 3,
};

// The phases of a world frame, in the order they run.
UENUM(BlueprintType)
enum ETickingGroup : int
{
	TG_PrePhysics UMETA(DisplayName = "Pre Physics"),
	TG_StartPhysics UMETA(Hidden, DisplayName = "Start Physics"),
	TG_DuringPhysics UMETA(DisplayName = "During Physics"),
	TG_EndPhysics UMETA(Hidden, DisplayName = "End Physics"),
	TG_PostPhysics UMETA(DisplayName = "Post Physics"),
	TG_PostUpdateWork UMETA(DisplayName = "Post Update Work"),
	TG_LastDemotable UMETA(Hidden, DisplayName = "Last Demotable"),
	TG_NewlySpawned UMETA(Hidden, DisplayName = "Newly Spawned"),
	TG_MAX,
};

UENUM(BlueprintType)
enum EInputEvent : int
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

UENUM()
enum class EMouseCaptureMode : uint8
{
	NoCapture,
	CapturePermanently,
	CapturePermanently_IncludingInitialMouseDown,
	CaptureDuringMouseDown,
	CaptureDuringRightMouseDown,
};

UENUM()
enum class EMouseLockMode : uint8
{
	DoNotLock,
	LockOnCapture,
	LockAlways,
	LockInFullscreen,
};

// How a travel URL combines with the current one.
UENUM()
enum ETravelType : int
{
	// A new URL: nothing of the old one is kept.
	TRAVEL_Absolute,
	// Keeps the old URL's options.
	TRAVEL_Partial,
	// Relative to the old URL: map, portal and options are kept unless given.
	TRAVEL_Relative,
	TRAVEL_MAX,
};

struct FTickFunction;

// A tick function that must run before another one in the same frame, with the object that owns
// it (the link is ignored once that object is gone).
struct FTickPrerequisite
{
	TWeakObjectPtr<UObject> PrerequisiteObject;
	FTickFunction* PrerequisiteTickFunction = nullptr;

	FTickPrerequisite() = default;
	FTickPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);

	FTickFunction* Get();
	const FTickFunction* Get() const;

	bool operator==(const FTickPrerequisite& Other) const
	{
		return PrerequisiteObject == Other.PrerequisiteObject && PrerequisiteTickFunction == Other.PrerequisiteTickFunction;
	}
};

// Something that runs once per frame in a tick group of the world it is registered in.
// Copying copies the settings only: registration, enable state and prerequisites stay with the
// original (new actors copy their class default's tick settings this way).
USTRUCT()
struct FTickFunction
{
	GENERATED_BODY()

public:
	// The group this function ticks in; prerequisites in a later group move it there.
	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	TEnumAsByte<enum ETickingGroup> TickGroup;

	// Kept for the engine's API: ticks complete in the group they start in.
	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	TEnumAsByte<enum ETickingGroup> EndTickGroup;

	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	uint8 bTickEvenWhenPaused : 1;

	// False: registering does nothing.
	UPROPERTY()
	uint8 bCanEverTick : 1;

	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	uint8 bStartWithTickEnabled : 1;

	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	uint8 bAllowTickOnDedicatedServer : 1;

	// Runs before the other functions of its group.
	uint8 bHighPriority : 1;

	// Kept for the engine's API: everything ticks on the game thread.
	uint8 bRunOnAnyThread : 1;

	// Seconds between ticks; 0 ticks every frame. The tick gets the time since its last tick.
	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	float TickInterval;

	FTickFunction();
	FTickFunction(const FTickFunction& Other);
	FTickFunction& operator=(const FTickFunction& Other);
	virtual ~FTickFunction();

	// Adds this function to the level's scheduler (nothing when it can never tick or is registered).
	void RegisterTickFunction(ULevel* Level);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return bRegistered; }

	// Enables or disables ticking; before registration it sets the state registration starts with.
	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const;
	// True when it would tick: it can tick, is registered and enabled.
	bool IsTickFunctionEnabledAndRegistered() const { return bRegistered && IsTickFunctionEnabled(); }
	bool IsCompletionHandleValid() const { return false; }

	// TargetTickFunction (owned by TargetObject) runs before this one in every frame both tick.
	void AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
	void RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
	TArray<FTickPrerequisite>& GetPrerequisites() { return Prerequisites; }
	const TArray<FTickPrerequisite>& GetPrerequisites() const { return Prerequisites; }

	// New interval; a registered function starts a fresh cool-down of that length.
	void UpdateTickIntervalAndCoolDown(float NewTickInterval);

	// World time (game time, or unpaused time for pause ticks) of its last tick; -1 before the first.
	float GetLastTickGameTimeSeconds() const { return LastTickGameTimeSeconds; }

	// The group it ran in this frame (its own group or a later one its prerequisites forced).
	ETickingGroup GetActualTickGroup() const { return ETickingGroup(ActualStartTickGroup); }
	ETickingGroup GetActualEndTickGroup() const { return ETickingGroup(ActualStartTickGroup); }

	// The work of the tick. DeltaTime is the frame's game delta, or the time since the last tick
	// for functions with an interval.
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread, const FGraphEventRef& MyCompletionGraphEvent);
	virtual FString DiagnosticMessage() { return TEXT("FTickFunction"); }
	virtual FName DiagnosticContext(bool /*bDetailed*/) { return NAME_None; }

private:
	friend class FTickTaskLevel;
	friend class FTickTaskManager;

	enum class ETickState : uint8
	{
		// Nobody has enabled or disabled it yet: registration uses bStartWithTickEnabled.
		Unset,
		Disabled,
		Enabled,
	};

	// The settings copied by copy construction and assignment.
	void CopySettings(const FTickFunction& Other);
	void SetEnabledState(ETickState NewState);
	// The time the tick gets: the frame delta, or the time since the last tick with an interval.
	float CalculateDeltaTime(float FrameDeltaSeconds, double CurrentWorldTime);

	ETickState TickState = ETickState::Unset;
	bool bRegistered = false;
	uint8 ActualStartTickGroup = 0;
	// Per-frame scheduling marks (frame numbers of the scheduler).
	uint8 VisitState = 0;
	uint32 DueFrame = 0;
	uint32 VisitFrame = 0;
	uint32 QueuedFrame = 0;
	// Slot in the level's list of enabled functions, and in this frame's group queue.
	int32 EnabledIndex = INDEX_NONE;
	int32 QueueIndex = INDEX_NONE;
	// Interval ticks: time left before the next one, frame time gathered while waiting, and what
	// this frame's tick gets.
	float RelativeTickCooldown = 0.f;
	float AccumulatedIntervalDelta = 0.f;
	float IntervalTickDelta = 0.f;
	float LastTickGameTimeSeconds = -1.f;
	FTickTaskLevel* TickTaskLevel = nullptr;
	TArray<FTickPrerequisite> Prerequisites;
};

// The actor's own tick: calls TickActor with the frame time scaled by the actor's custom dilation.
USTRUCT()
struct FActorTickFunction : public FTickFunction
{
	GENERATED_BODY()

public:
	AActor* Target = nullptr;

	FActorTickFunction() = default;
	FActorTickFunction(const FActorTickFunction& Other)
		: FTickFunction(Other)
	{
	}
	// Settings only: the target stays the actor this function belongs to.
	FActorTickFunction& operator=(const FActorTickFunction& Other)
	{
		FTickFunction::operator=(Other);
		return *this;
	}

	void ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread, const FGraphEventRef& MyCompletionGraphEvent) override;
	FString DiagnosticMessage() override;
	FName DiagnosticContext(bool bDetailed) override;
};

// A component's tick: ConditionalTickComponent applies the owner's dilation and ticks it.
USTRUCT()
struct FActorComponentTickFunction : public FTickFunction
{
	GENERATED_BODY()

public:
	UActorComponent* Target = nullptr;

	FActorComponentTickFunction() = default;
	FActorComponentTickFunction(const FActorComponentTickFunction& Other)
		: FTickFunction(Other)
	{
	}
	FActorComponentTickFunction& operator=(const FActorComponentTickFunction& Other)
	{
		FTickFunction::operator=(Other);
		return *this;
	}

	void ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread, const FGraphEventRef& MyCompletionGraphEvent) override;
	FString DiagnosticMessage() override;
	FName DiagnosticContext(bool bDetailed) override;
};

// A map location with options: "/Game/Maps/MAP_Start?Game=MyMode?Listen#Portal".
USTRUCT()
struct FURL
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FString Protocol;

	UPROPERTY()
	FString Host;

	UPROPERTY()
	int32 Port = 7777;

	UPROPERTY()
	int32 Valid = 1;

	// The map path or name.
	UPROPERTY()
	FString Map;

	UPROPERTY()
	FString RedirectURL;

	// Options as "Key=Value" or "Key", in order, without the '?'.
	UPROPERTY()
	TArray<FString> Op;

	UPROPERTY()
	FString Portal;

	FURL();
	// A URL for a map, without options.
	explicit FURL(const TCHAR* LocalFilename);
	// Parses TextURL; Base supplies what a partial or relative travel keeps.
	FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type);

	// Adds "Key=Value" or "Key", replacing an option with the same key.
	void AddOption(const TCHAR* Str);
	void RemoveOption(const TCHAR* Key);
	// True when an option has this key (compared ignoring case).
	bool HasOption(const TCHAR* Test) const;
	// The value after Match (e.g. "Game=") of the first option starting with it, else Default.
	const TCHAR* GetOption(const TCHAR* Match, const TCHAR* Default) const;
	// "Map?Op1?Op2#Portal"; with FullyQualified, "protocol://host:port/" first.
	FString ToString(bool FullyQualified = false) const;
	bool IsLocalInternal() const { return Host.IsEmpty() && !Map.IsEmpty(); }
	bool IsInternal() const { return Protocol == TEXT("unreal"); }

	bool operator==(const FURL& Other) const;
	bool operator!=(const FURL& Other) const { return !(*this == Other); }
};
