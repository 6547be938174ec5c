/*
 * Requests are only recorded when they come in: the tick writes the recorded value to the world,
 * and a timed clear, a reset or a starting cutscene takes it back through EndDilation.
 * CurrentPriority links these paths, since a request, clear or reset weaker than the applied
 * dilation is turned away by comparing against it. The timed clear runs on a timer manager the
 * component owns and ticks itself, apart from the world's timers.
 */
#include "Core/TimeDilationManager.h"

#include "Engine/World.h"
#include "GameFramework/GameStateBase.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "TimerManager.h"

UTimeDilationManager::UTimeDilationManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, ClearTimerManager(MakeUnique<FTimerManager>())
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

// Defaulted here because the header only forward declares FTimerManager, and TUniquePtr needs the
// full type to delete it.
UTimeDilationManager::~UTimeDilationManager() = default;

void UTimeDilationManager::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	AGameStateBase* GameState = World ? World->GetGameState() : nullptr;
	if (UCutsceneManager* CutsceneManager = GameState ? GameState->FindComponentByClass<UCutsceneManager>() : nullptr)
	{
		CutsceneManager->OnCutsceneStateChange.AddDynamic(this, &UTimeDilationManager::OnCutsceneStateChange);
		BoundCutsceneManager = CutsceneManager;
	}
}

void UTimeDilationManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Held weakly, as the cutscene manager may be destroyed before this component.
	if (UCutsceneManager* CutsceneManager = BoundCutsceneManager.Get())
	{
		CutsceneManager->OnCutsceneStateChange.RemoveDynamic(this, &UTimeDilationManager::OnCutsceneStateChange);
	}
	BoundCutsceneManager.Reset();
	CurrentPriority = MaxTimeDilationActionPriority;
	bIsDilated = false;
	Super::EndPlay(EndPlayReason);
}

void UTimeDilationManager::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// A request made during a cutscene stays pending and is applied on the first tick after it
	// ends.
	if (!bCutscenePlaying && bPendingDilation)
	{
		UGameplayStatics::SetGlobalTimeDilation(this, CurrentDilationValue);
		bPendingDilation = false;
		bIsDilated = true;
	}
	// After the dilation is applied, as the world runs its timers after the actors.
	const UWorld* World = GetWorld();
	ClearTimerManager->Tick(World ? World->GetDeltaRealTimeSeconds() : DeltaTime);
}

int8 UTimeDilationManager::GetActionPriority(ETimeDilationActions TimeDilationAction) const
{
	const int8* Priority = TimeDilationActionsPriority.Find(TimeDilationAction);
	return Priority ? *Priority : int8(-1);
}

void UTimeDilationManager::AddTimeDilation(ETimeDilationActions TimeDilationAction, float NewTimeDilation, bool bClearTimeDilationAfterDuration, float Duration)
{
	// Accepts the request when nothing more important is applied, then arms the timed clear.
	const int8 Priority = GetActionPriority(TimeDilationAction);
	if (Priority < 0)
	{
		return;
	}
	// Equal priority replaces: with 2 applied, a request of 5 is dropped, while 2 or 1 goes
	// through.
	if (bIsDilated && CurrentPriority < Priority)
	{
		return;
	}
	// The previous request's clear must not cut the new one short.
	ClearTimerManager->ClearTimer(ClearTimer);
	CurrentDilationValue = NewTimeDilation;
	CurrentPriority = Priority;
	bPendingDilation = true;
	if (!bClearTimeDilationAfterDuration)
	{
		return;
	}
	// The callback holds the priority it was armed with and only a weak reference, so it does
	// nothing once the component is gone.
	TWeakObjectPtr<UTimeDilationManager> WeakThis(this);
	auto Clear = [WeakThis, Priority]()
	{
		if (UTimeDilationManager* Manager = WeakThis.Get())
		{
			Manager->ClearTimeDilationAction(Priority);
		}
	};
	if (Duration > 0.0f)
	{
		// Real seconds: the dilated world clock would never reach the end of a dilation of 0.
		ClearTimerManager->SetTimer(ClearTimer, MoveTemp(Clear), Duration, false);
	}
	else
	{
		ClearTimer = ClearTimerManager->SetTimerForNextTick(MoveTemp(Clear));
	}
}

void UTimeDilationManager::ResetTimeDilation(ETimeDilationActions TimeDilationAction)
{
	if (CurrentPriority < GetActionPriority(TimeDilationAction))
	{
		return;
	}
	EndDilation();
}

void UTimeDilationManager::ClearTimeDilationAction(int8 TimeDilationActionPriority)
{
	ClearTimerManager->ClearTimer(ClearTimer);
	// A clear armed for 5 leaves an applied 2 running, but ends a 5 or anything weaker.
	if (CurrentPriority < TimeDilationActionPriority)
	{
		return;
	}
	EndDilation();
}

void UTimeDilationManager::OnCutsceneStateChange(bool bIsPlaying)
{
	if (bIsPlaying && CurrentPriority >= GetActionPriority(ETimeDilationActions::CUTSCENE))
	{
		EndDilation();
	}
	// Set after the check, so a dilation weaker than the cutscene's has ended before the tick
	// starts holding requests back.
	bCutscenePlaying = bIsPlaying;
}

void UTimeDilationManager::EndDilation()
{
	UGameplayStatics::SetGlobalTimeDilation(this, 1.0f);
	CurrentPriority = MaxTimeDilationActionPriority;
	// If a request is still pending, the next tick writes this 1.0, which is normal speed again.
	CurrentDilationValue = 1.0f;
	bIsDilated = false;
}
