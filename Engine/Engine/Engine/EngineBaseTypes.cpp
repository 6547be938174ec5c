/*
 * Implements the tick functions that a level's scheduler runs and the URL that names a map to
 * travel to. A tick function is set up first, then registered with a level; enabling, interval
 * changes and removal afterwards keep its own state and the scheduler's lists in step. The actor
 * and component variants forward a tick to their target object once they have checked that it is
 * still alive. The URL half splits text into map, options and portal on top of what a base URL
 * hands down, and stores options as plain strings that are looked up by key.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "Engine/TickTaskManager.h"
#include "GameFramework/Actor.h"
#include "Misc/CString.h"

// ---- FTickPrerequisite ----

FTickPrerequisite::FTickPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
	: PrerequisiteObject(TargetObject)
	, PrerequisiteTickFunction(&TargetTickFunction)
{
}

// The raw function pointer is only handed out while the weak object pointer still resolves. The
// function lives inside that object, so following it afterwards would read freed memory; callers
// must expect null.
FTickFunction* FTickPrerequisite::Get()
{
	return PrerequisiteObject.IsValid() ? PrerequisiteTickFunction : nullptr;
}

const FTickFunction* FTickPrerequisite::Get() const
{
	return PrerequisiteObject.IsValid() ? PrerequisiteTickFunction : nullptr;
}

// ---- FTickFunction ----

FTickFunction::FTickFunction()
	: TickGroup(TG_PrePhysics)
	, EndTickGroup(TG_PrePhysics)
	, bTickEvenWhenPaused(false)
	, bCanEverTick(false)
	, bStartWithTickEnabled(true)
	, bAllowTickOnDedicatedServer(true)
	, bHighPriority(false)
	, bRunOnAnyThread(false)
	, TickInterval(0.f)
{
}

// Delegating to the default constructor gives the copy valid flags, no registration and no
// prerequisites before the settings are taken over.
FTickFunction::FTickFunction(const FTickFunction& Other)
	: FTickFunction()
{
	CopySettings(Other);
}

// Assigning to a registered function leaves it registered, with its enable state and running
// cool-down unchanged.
FTickFunction& FTickFunction::operator=(const FTickFunction& Other)
{
	if (this != &Other)
	{
		CopySettings(Other);
	}
	return *this;
}

// Leaves the scheduler before the memory goes, as the level would otherwise keep a dangling
// pointer to this function.
FTickFunction::~FTickFunction()
{
	UnRegisterTickFunction();
}

// A new setting must be added here as well as in the default constructor, or copies silently lose
// it.
void FTickFunction::CopySettings(const FTickFunction& Other)
{
	TickGroup = Other.TickGroup;
	EndTickGroup = Other.EndTickGroup;
	bTickEvenWhenPaused = Other.bTickEvenWhenPaused;
	bCanEverTick = Other.bCanEverTick;
	bStartWithTickEnabled = Other.bStartWithTickEnabled;
	bAllowTickOnDedicatedServer = Other.bAllowTickOnDedicatedServer;
	bHighPriority = Other.bHighPriority;
	bRunOnAnyThread = Other.bRunOnAnyThread;
	TickInterval = Other.TickInterval;
}

void FTickFunction::RegisterTickFunction(ULevel* Level)
{
	if (bRegistered || !Level)
	{
		return;
	}
	if (!bCanEverTick)
	{
		UE_LOG(LogTick, Verbose, TEXT("%s cannot ever tick: not registered"), *DiagnosticMessage());
		return;
	}
	// Only an undecided state takes the default, so SetTickFunctionEnable(false) called before
	// registration wins over bStartWithTickEnabled.
	if (TickState == ETickState::Unset)
	{
		TickState = bStartWithTickEnabled ? ETickState::Enabled : ETickState::Disabled;
	}
	Level->GetTickTaskLevel().AddTickFunction(this);
}

void FTickFunction::UnRegisterTickFunction()
{
	// Either half missing means there is no scheduler to tell, so both marks are just reset. That
	// makes repeated calls, and the destructor's call on a function that never registered,
	// harmless.
	if (!bRegistered || !TickTaskLevel)
	{
		bRegistered = false;
		TickTaskLevel = nullptr;
		return;
	}
	TickTaskLevel->RemoveTickFunction(this);
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	SetEnabledState(bInEnabled ? ETickState::Enabled : ETickState::Disabled);
}

bool FTickFunction::IsTickFunctionEnabled() const
{
	return TickState == ETickState::Enabled;
}

void FTickFunction::SetEnabledState(ETickState NewState)
{
	if (TickState == NewState)
	{
		return;
	}
	const ETickState OldState = TickState;
	TickState = NewState;
	if (NewState == ETickState::Enabled)
	{
		// A fresh start: the first tick comes at once and gets the frame delta.
		RelativeTickCooldown = 0.f;
		AccumulatedIntervalDelta = 0.f;
	}
	// Without a registration only the state is stored, and RegisterTickFunction picks it up later.
	// The old state decides the removal, because only a function that was enabled has a place in
	// the enabled list.
	if (bRegistered && TickTaskLevel)
	{
		if (NewState == ETickState::Enabled)
		{
			TickTaskLevel->AddEnabled(this);
		}
		else if (OldState == ETickState::Enabled)
		{
			TickTaskLevel->RemoveEnabled(this);
		}
	}
}

void FTickFunction::AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	// A function waiting for itself could never be ordered, so that link is dropped, as is one
	// without an owner to track.
	if (!TargetObject || &TargetTickFunction == this)
	{
		return;
	}
	const FTickPrerequisite Prerequisite(TargetObject, TargetTickFunction);
	Prerequisites.AddUnique(Prerequisite);
}

void FTickFunction::RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	// Builds an equal pair to search for: object and function must both match the ones given to
	// AddPrerequisite.
	const FTickPrerequisite Prerequisite(TargetObject, TargetTickFunction);
	Prerequisites.Remove(Prerequisite);
}

void FTickFunction::UpdateTickIntervalAndCoolDown(float NewTickInterval)
{
	TickInterval = NewTickInterval;
	// A disabled function just stores the interval, since enabling resets the cool-down to zero
	// anyway. A negative interval counts as no wait.
	if (bRegistered && TickState == ETickState::Enabled)
	{
		RelativeTickCooldown = FMath::Max(NewTickInterval, 0.f);
	}
}

// Also stamps the last tick time, so call it only for a tick that really runs. With an interval of
// 0.5 the result is the gathered IntervalTickDelta, not the frame's 0.016.
float FTickFunction::CalculateDeltaTime(float FrameDeltaSeconds, double CurrentWorldTime)
{
	LastTickGameTimeSeconds = float(CurrentWorldTime);
	return TickInterval > 0.f ? IntervalTickDelta : FrameDeltaSeconds;
}

void FTickFunction::ExecuteTick(float /*DeltaTime*/, ELevelTick /*TickType*/, ENamedThreads::Type /*CurrentThread*/, const FGraphEventRef& /*MyCompletionGraphEvent*/)
{
	UE_LOG(LogTick, Warning, TEXT("%s has no ExecuteTick of its own"), *DiagnosticMessage());
}

// ---- FActorTickFunction ----

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type /*CurrentThread*/, const FGraphEventRef& /*MyCompletionGraphEvent*/)
{
	if (IsValid(Target) && !Target->IsUnreachable())
	{
		// A frame of 0.02 s with a dilation of 0.5 reaches the actor as 0.01 s.
		Target->TickActor(DeltaTime * Target->CustomTimeDilation, TickType, *this);
	}
}

FString FActorTickFunction::DiagnosticMessage()
{
	return Target ? Target->GetFullName() + TEXT("[TickActor]") : FString(TEXT("FActorTickFunction without target"));
}

FName FActorTickFunction::DiagnosticContext(bool /*bDetailed*/)
{
	return Target ? Target->GetClass()->GetFName() : NAME_None;
}

// ---- FActorComponentTickFunction ----

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type /*CurrentThread*/, const FGraphEventRef& /*MyCompletionGraphEvent*/)
{
	if (IsValid(Target) && !Target->IsUnreachable())
	{
		// The delta goes on unscaled; dilating it here too would apply the owner's dilation twice.
		Target->ConditionalTickComponent(DeltaTime, TickType, *this);
	}
}

FString FActorComponentTickFunction::DiagnosticMessage()
{
	return Target ? Target->GetFullName() + TEXT("[TickComponent]") : FString(TEXT("FActorComponentTickFunction without target"));
}

FName FActorComponentTickFunction::DiagnosticContext(bool /*bDetailed*/)
{
	return Target ? Target->GetClass()->GetFName() : NAME_None;
}

// ---- FURL ----

namespace EngineBaseTypesPrivate
{
// The key of "Key=Value" (the whole option when it has no '=').
FString OptionKey(const FString& Option)
{
	// The first '=' ends the key, so "Name=a=b" has the key "Name" and the value "a=b".
	int32 EqualsIndex = INDEX_NONE;
	return Option.FindChar(TEXT('='), EqualsIndex) ? Option.Left(EqualsIndex) : Option;
}

void AppendOptions(FURL& URL, const FString& OptionsText)
{
	TArray<FString> Options;
	OptionsText.ParseIntoArray(Options, TEXT("?"), true);
	for (const FString& Option : Options)
	{
		URL.AddOption(*Option);
	}
}
}

FURL::FURL()
	: Protocol(TEXT("unreal"))
{
}

// The text is taken whole as the map, so a '?' or '#' in it is not split off.
FURL::FURL(const TCHAR* LocalFilename)
	: Protocol(TEXT("unreal"))
	, Map(LocalFilename ? LocalFilename : TEXT(""))
{
}

FURL::FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type)
	: Protocol(TEXT("unreal"))
{
	if (Base && Type == TRAVEL_Relative)
	{
		Protocol = Base->Protocol;
		Host = Base->Host;
		Port = Base->Port;
		Map = Base->Map;
		Portal = Base->Portal;
	}
	if (Base && (Type == TRAVEL_Relative || Type == TRAVEL_Partial))
	{
		Op = Base->Op;
	}

	FString Text = TextURL ? FString(TextURL) : FString();
	Text.TrimStartAndEndInline();

	// "Map?Options#Portal": the portal runs to the end, options between.
	int32 HashIndex = INDEX_NONE;
	// The portal is cut off before the options are looked for, so a '?' behind the '#' stays part
	// of the portal.
	if (Text.FindChar(TEXT('#'), HashIndex))
	{
		Portal = Text.Mid(HashIndex + 1);
		Text = Text.Left(HashIndex);
	}
	int32 QuestionIndex = INDEX_NONE;
	FString OptionsText;
	if (Text.FindChar(TEXT('?'), QuestionIndex))
	{
		OptionsText = Text.Mid(QuestionIndex + 1);
		Text = Text.Left(QuestionIndex);
	}
	// With no map part the inherited one stays: "?Listen" relative to "/Game/A?Game=X" gives
	// "/Game/A?Game=X?Listen".
	if (!Text.IsEmpty())
	{
		Map = Text;
	}
	EngineBaseTypesPrivate::AppendOptions(*this, OptionsText);
	Valid = Map.IsEmpty() && Host.IsEmpty() ? 0 : 1;
}

void FURL::AddOption(const TCHAR* Str)
{
	if (!Str || !*Str)
	{
		return;
	}
	// The copy comes first because Str may point into an entry of Op that the removal frees. The
	// new option goes to the end: adding "game=B" to {Game=A, Listen} leaves {Listen, game=B}.
	const FString Option(Str);
	RemoveOption(*EngineBaseTypesPrivate::OptionKey(Option));
	Op.Add(Option);
}

void FURL::RemoveOption(const TCHAR* Key)
{
	if (!Key || !*Key)
	{
		return;
	}
	// Runs backwards so that RemoveAt shifts only entries already checked.
	for (int32 Index = Op.Num() - 1; Index >= 0; --Index)
	{
		if (EngineBaseTypesPrivate::OptionKey(Op[Index]).Equals(Key, ESearchCase::IgnoreCase))
		{
			Op.RemoveAt(Index);
		}
	}
}

bool FURL::HasOption(const TCHAR* Test) const
{
	if (!Test || !*Test)
	{
		return false;
	}
	for (const FString& Option : Op)
	{
		if (EngineBaseTypesPrivate::OptionKey(Option).Equals(Test, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

// Matches a prefix, not a whole key as HasOption does: "Game" would also hit "GameMode=X" and
// return "Mode=X", so pass the '=' too. The result points into Op and is valid only until the
// options change.
const TCHAR* FURL::GetOption(const TCHAR* Match, const TCHAR* Default) const
{
	if (!Match || !*Match)
	{
		return Default;
	}
	const int32 MatchLength = FCString::Strlen(Match);
	for (const FString& Option : Op)
	{
		if (Option.StartsWith(Match, ESearchCase::IgnoreCase))
		{
			return *Option + MatchLength;
		}
	}
	return Default;
}

FString FURL::ToString(bool FullyQualified) const
{
	FString Result;
	if (FullyQualified)
	{
		Result += Protocol + TEXT("://");
		Result += Host;
		if (Port != 7777)
		{
			Result += FString::Printf(TEXT(":%d"), Port);
		}
		Result += TEXT("/");
	}
	Result += Map;
	for (const FString& Option : Op)
	{
		Result += TEXT("?");
		Result += Option;
	}
	if (!Portal.IsEmpty())
	{
		Result += TEXT("#");
		Result += Portal;
	}
	return Result;
}

// Options must match in order as well; Valid and RedirectURL do not count.
bool FURL::operator==(const FURL& Other) const
{
	return Protocol == Other.Protocol && Host == Other.Host && Port == Other.Port && Map == Other.Map && Op == Other.Op && Portal == Other.Portal;
}
