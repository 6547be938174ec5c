/*
 * Plays out a radio call for reinforcements as a set of timers started by RequestBackup. One timer
 * leads to CallForBackup, which triggers a spawner; a second, used only with the HUD display,
 * waits out the opening delay and then drives the countdown. The two run side by side and meet
 * only in bBackupCalled, which decides whether the status messages tell of success or failure. The
 * owner's death cancels what is pending and, if the call was not yet made, reports failure.
 */
#include "AI/AIBackupComponent.h"

#include "Animation/AnimSequence.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "CollisionQueryParams.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "HUD/QuickInfo.h"
#include "HUD/SignalTracker.h"
#include "HUD/UIFunctionLibrary.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/SpawnGroupComponent.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

namespace AIBackupPrivate
{
// The group tag without everything up to and including its first "_".
FName TagPrefixOf(const FName& GroupTag)
{
	const FString Tag = GroupTag.ToString();
	int32 Underscore = INDEX_NONE;
	// "Camp_North_2" gives "North_2"; a tag without "_" is returned unchanged, and one that ends
	// at its first "_" gives NAME_None.
	return Tag.FindChar(TEXT('_'), Underscore) ? FName(*Tag.Mid(Underscore + 1)) : GroupTag;
}
}

UAIBackupComponent::UAIBackupComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bWantsInitializeComponent = true;
}

void UAIBackupComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(GetOwner()))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UAIBackupComponent::OnOwnersDeath);
	}
}

void UAIBackupComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(CallForBackupTimer);
		Timers.ClearTimer(TransmissionTimer);
		Timers.ClearTimer(StatusMessageTimer);
		Timers.ClearTimer(AnimationCheckTimer);
		Timers.ClearTimer(ProgressWidgetRemovalTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void UAIBackupComponent::RequestBackup()
{
	UWorld* World = GetWorld();
	bBackupRequested = true;
	OnTryingToCallBackup.Broadcast();
	CachedOwner = GetOwner();
	// Together with bBackupRequested this marks an open call, which OnOwnersDeath reports as
	// failed if the owner dies now.
	bBackupCalled = false;
	// Each call reports its own status from the first message.
	MessageIndex = 0;
	PlayerCharacter = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0));
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	// A repeated request does not push back a running call. With the default delays the call comes
	// 3 + 5 = 8 s after the first request.
	if (!Timers.IsTimerActive(CallForBackupTimer))
	{
		Timers.SetTimer(CallForBackupTimer, this, &UAIBackupComponent::CallForBackup, InitTransmissionDelay + BackupCallDelay, false);
	}
	if (bShouldAddHUDInformation && ProgressWidgetClass && InfoWidgetClass)
	{
		FlickerKeys.Reset();
		// BackupHUDUpdate walks this copy of the keys by index and never goes back, so the map
		// should list its steps in ascending order. With 50 before 20, the entry for 20 is applied
		// one update after the one for 50.
		FlickeringIntervalBasedOnProgress.GenerateKeyArray(FlickerKeys);
		CurrentInfoWidget = UUIFunctionLibrary::ShowMessageOnScreen(this, InfoWidgetClass.Get(), NAME_None, InitialHUDMessage, true);
		ProgressWidget = CreateWidget<USignalTracker>(World, ProgressWidgetClass.Get());
		if (ProgressWidget)
		{
			ProgressWidget->AddToViewport(0);
		}
		if (!Timers.IsTimerActive(TransmissionTimer))
		{
			Timers.SetTimer(TransmissionTimer, this, &UAIBackupComponent::InitTrasmissionFinished, InitTransmissionDelay, false);
		}
	}
	if (bPlayBackupAnimation)
	{
		// A timer with no interval would never fire, so the distance is then checked just once,
		// now.
		if (AnimationCheckInterval <= 0.f)
		{
			CheckIfShouldPlayAnimation();
		}
		else if (!Timers.IsTimerActive(AnimationCheckTimer))
		{
			Timers.SetTimer(AnimationCheckTimer, this, &UAIBackupComponent::CheckIfShouldPlayAnimation, AnimationCheckInterval, true);
		}
	}
	if (const ACharacter* Player = PlayerCharacter.Get(); Player && Player->GetMesh())
	{
		UGameplayStatics::SpawnSoundAttached(TransmissionSound, Player->GetMesh(), TEXT("head"), FVector::ZeroVector, FRotator::ZeroRotator,
			EAttachLocation::KeepRelativeOffset, false, TransmissionSoundVolumeMultiplier, 1.f, 0.f, nullptr, nullptr, true);
	}
}

void UAIBackupComponent::InitTrasmissionFinished()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	Timers.ClearTimer(TransmissionTimer);
	ProgressStep = 0;
	FlickerStepIndex = 0;
	UpdateInterval = BackupCallDelay * 0.01f;
	// The extra hundredth lets the display reach 100 before the countdown ends. With a 5 s delay
	// the interval is 0.05 s and the remaining time 5.05 s; the first update shows 0 and the 101st
	// shows 100, when about nothing remains. The end thus falls slightly after the 5 s at which
	// the call itself is due.
	RemainingTime = BackupCallDelay * 1.01f;
	if (UpdateInterval <= 0.f)
	{
		// No countdown to show: a timer of no length would never run.
		CompleteCountdown();
		return;
	}
	Timers.SetTimer(TransmissionTimer, this, &UAIBackupComponent::BackupHUDUpdate, UpdateInterval, true);
}

void UAIBackupComponent::BackupHUDUpdate()
{
	if (ProgressWidget)
	{
		ProgressWidget->Progress = ProgressStep;
	}
	++ProgressStep;
	RemainingTime -= UpdateInterval;
	if (RemainingTime < 0.f)
	{
		CompleteCountdown();
	}
	if (bModifyRoleIconFlickeringInterval && FlickerStepIndex < FlickerKeys.Num())
	{
		const uint8 Key = FlickerKeys[FlickerStepIndex];
		// At most one key is used per update. With a 5 s countdown, key 50 is reached at the 50th
		// update, 2.5 s in.
		if (ProgressStep >= Key)
		{
			UIconWidgetComponent* Icon = GetComponentByNameOrClass<UIconWidgetComponent>(GetOwner());
			const float* Interval = FlickeringIntervalBasedOnProgress.Find(Key);
			if (Icon && Interval)
			{
				Icon->SetFlickeringInterval(*Interval);
			}
			// The key counts as used even if the icon or the map entry is gone, so later keys are
			// not held up.
			++FlickerStepIndex;
		}
	}
}

// Reached only through the display's timer, so OnBackupCalled, the hidden icon and the success
// messages depend on the HUD information being on, not on CallForBackup.
void UAIBackupComponent::CompleteCountdown()
{
	OnBackupCalled.Broadcast();
	if (bHideRoleIcon)
	{
		if (UIconWidgetComponent* Icon = GetComponentByNameOrClass<UIconWidgetComponent>(GetOwner()))
		{
			Icon->SetIconVisible(false);
		}
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(TransmissionTimer);
	}
	ScheduleStatusMessages();
	ScheduleProgressWidgetRemoval();
}

void UAIBackupComponent::ScheduleStatusMessages()
{
	UWorld* World = GetWorld();
	// SetTimer does not fire for a delay of zero or less, so the messages then start directly.
	if (BackupStatusDelay <= 0.f || !World)
	{
		UpdateHUDBackupStatus();
		return;
	}
	World->GetTimerManager().SetTimer(StatusMessageTimer, this, &UAIBackupComponent::UpdateHUDBackupStatus, BackupStatusDelay, false);
}

void UAIBackupComponent::ScheduleProgressWidgetRemoval()
{
	UWorld* World = GetWorld();
	if (ProgressWidgetRemovalDelay <= 0.f || !World)
	{
		RemoveProgressWidget();
		return;
	}
	World->GetTimerManager().SetTimer(ProgressWidgetRemovalTimer, this, &UAIBackupComponent::RemoveProgressWidget, ProgressWidgetRemovalDelay, false);
}

void UAIBackupComponent::CallForBackup()
{
	// Records that the call was made, not that a group arrives: it is set even when no spawner is
	// found, and from then on the owner's death no longer counts as a failed call.
	bBackupCalled = true;
	AActor* Spawner = ChooseBackupSpawner();
	if (USpawnGroupComponent* Group = Spawner ? Spawner->FindComponentByClass<USpawnGroupComponent>() : nullptr)
	{
		// The binding and the tag prefix are in place before SpawnRequest, so they already hold
		// for anything it does at once.
		Group->OnSpawnCompleted.AddUniqueDynamic(this, &UAIBackupComponent::BackupSpawnFinished);
		if (const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(GetOwner()))
		{
			Group->GroupTagPrefix = AIBackupPrivate::TagPrefixOf(AI->AIParams.GroupTag);
		}
		Group->SpawnRequest();
	}
	UWorld* World = GetWorld();
	if (World)
	{
		World->GetTimerManager().ClearTimer(CallForBackupTimer);
	}
	if (bPlayBackupAnimation)
	{
		StopAnimation();
		if (World)
		{
			// Otherwise the next distance check could start the animation again.
			World->GetTimerManager().ClearTimer(AnimationCheckTimer);
		}
	}
}

void UAIBackupComponent::BackupSpawnFinished(USpawnPointComponent* SpawnPointComponent)
{
	if (SpawnPointComponent)
	{
		// The binding serves one spawn; the next call adds it anew.
		SpawnPointComponent->OnSpawnCompleted.RemoveDynamic(this, &UAIBackupComponent::BackupSpawnFinished);
	}
}

AActor* UAIBackupComponent::ChooseBackupSpawner() const
{
	if (!bShouldCheckForVisibility)
	{
		return Spawners.Num() > 0 ? Spawners[FMath::RandHelper(Spawners.Num())].Get() : nullptr;
	}
	const UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	const ACharacter* Player = UGameplayStatics::GetPlayerCharacter(this, 0);
	// Without a player the trace starts at the world origin.
	const FVector Start = Player ? Player->GetActorLocation() : FVector::ZeroVector;
	static const FName Tag(TEXT("BackupSpawnerVisibility"));
	// The player is ignored because the trace starts inside their own collision.
	FCollisionQueryParams Params(Tag, false, Player);
	for (AActor* Spawner : Spawners)
	{
		if (!Spawner)
		{
			continue;
		}
		// Neither the spawner itself nor those tried before hide it.
		Params.AddIgnoredActor(Spawner);
		FHitResult Hit;
		// A blocking hit means something stands between player and spawner, so it counts as
		// hidden. The list order decides among several hidden ones.
		if (World->LineTraceSingleByChannel(Hit, Start, Spawner->GetActorLocation() + VisibilityCheckOffset, ECC_Visibility, Params))
		{
			return Spawner;
		}
	}
	return nullptr;
}

void UAIBackupComponent::StopAnimation()
{
	// Only an animation started by this component is stopped.
	if (bAnimationPlaying)
	{
		if (ACharacter* Owner = Cast<ACharacter>(GetOwner()))
		{
			UGameplayScriptingFunctionLibrary::StopAnimationOnALSCharacter(Owner, true, AnimationBlendOut);
			bAnimationPlaying = false;
		}
	}
}

void UAIBackupComponent::CheckIfShouldPlayAnimation()
{
	ACharacter* Owner = Cast<ACharacter>(GetOwner());
	const ACharacter* Player = UGameplayStatics::GetPlayerCharacter(this, 0);
	if (!Owner || !Player)
	{
		return;
	}
	const double DistSq = FVector::DistSquared(Owner->GetActorLocation(), Player->GetActorLocation());
	// Squared distances avoid a root. With 1000 cm, a player at 1200 cm gives 1,440,000 against
	// 1,000,000 and the animation plays; at exactly 1000 cm it stops.
	if (FMath::Square(double(RequiredDistanceToTriggerAnimation)) >= DistSq)
	{
		StopAnimation();
	}
	else if (!bAnimationPlaying)
	{
		UGameplayScriptingFunctionLibrary::PlayAnimationOnALSCharacter(Owner, AnimationPreset, AnimationToPlay, nullptr, nullptr, AnimationBlendIn,
			AnimationBlendOut, bLoopAnimation, -1.f, ELayeredAnimationPriority::High, 0.f);
		// Keeps later checks from restarting the animation. One that does not loop is therefore
		// not played again until the player has come near and left.
		bAnimationPlaying = true;
	}
}

void UAIBackupComponent::UpdateHUDBackupStatus()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The list is chosen anew for each message, by whether the call has been made at that moment.
	const TArray<FText>& Messages = bBackupCalled ? BackupSuccessHUDMessage : BackupFailureHUDMessage;
	if (MessageIndex >= Messages.Num())
	{
		return;
	}
	CurrentInfoWidget = UUIFunctionLibrary::ShowMessageOnScreen(this, InfoWidgetClass.Get(), NAME_None, Messages[MessageIndex], false);
	if (!CurrentInfoWidget)
	{
		return;
	}
	// Advancing before the next call is what ends the recursion when there is no delay between
	// messages. With two messages and a 3 s delay, the first sets the index to 1 and starts the
	// timer; the second sets it to 2 and hides the widget.
	++MessageIndex;
	World->GetTimerManager().ClearTimer(StatusMessageTimer);
	if (MessageIndex >= Messages.Num())
	{
		CurrentInfoWidget->ManuallyHideWidget();
		return;
	}
	if (DelayBetweenMessages <= 0.f)
	{
		UpdateHUDBackupStatus();
		return;
	}
	World->GetTimerManager().SetTimer(StatusMessageTimer, this, &UAIBackupComponent::UpdateHUDBackupStatus, DelayBetweenMessages, false);
}

void UAIBackupComponent::RemoveProgressWidget()
{
	if (ProgressWidget)
	{
		ProgressWidget->RemoveFromParent();
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ProgressWidgetRemovalTimer);
	}
}

void UAIBackupComponent::OnOwnersDeath(APawn* /*Pawn*/)
{
	if (UWorld* World = GetWorld())
	{
		// The status and removal timers are left alone: they may still be finishing a completed
		// call, and a failed one starts them below.
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(CallForBackupTimer);
		Timers.ClearTimer(TransmissionTimer);
		Timers.ClearTimer(AnimationCheckTimer);
	}
	if (bBackupCalled || !bBackupRequested)
	{
		return;
	}
	// bBackupCalled is still false here, so these messages come from the failure list.
	ScheduleStatusMessages();
	ScheduleProgressWidgetRemoval();
	OnBackupCallFailed.Broadcast();
}
