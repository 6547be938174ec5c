/*
 * Turns sightings, noises, warnings from allies and reported positions into alerted targets, an
 * alert location on the blackboard and a raised AI state. Alerts about a pawn pass a filter, may
 * wait for a random delay and pass the filter again before the target is recorded. Positions and
 * noises meet in SetAlertLocation, where a priority decides which one holds. Visual and sound
 * attention each have a level that is mirrored to the blackboard; noises raise the sound points
 * and the tick lets them fade. ConnectToPawn must run first, as it finds the components and the
 * blackboard that the other steps use.
 */
#include "AI/AIAlertComponent.h"

#include "AI/AIGroupComponent.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "Characters/AICharacter.h"
#include "Player/FPPCharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "EngineUtils.h"
#include "NavigationSystem.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense_Team.h"
#include "TimerManager.h"

namespace AIAlertComponentPrivate
{
const FName AlertLocationKey(TEXT("AlertLocation"));
const FName AlertLocationNavProjectionKey(TEXT("AlertLocationNavProjection"));
const FName VisualAlertLevelKey(TEXT("VisualAlertLevel"));
const FName SoundAlertLevelKey(TEXT("SoundAlertLevel"));
const FName NoiseLocationKey(TEXT("NoiseLocation"));
const FName SoundDecoyTag(TEXT("TAG_SoundDecoy"));
// Lower than PositionAlertPriority, so a noise neither replaces nor clears a location set by a
// position alert, while a position alert does replace that of a noise.
constexpr int32 NoiseAlertPriority = 3;

// Past the end the last entry holds; an empty list gives 1.
float DifficultyEntry(const TArray<float>& Multipliers, int32 Level)
{
	// The list {1, 1.5} gives 1.5 for level 5 and 1 for level -1. The empty case is tested first
	// because the clamp would then yield an index of -1.
	return Multipliers.Num() == 0 ? 1.f : Multipliers[FMath::Clamp(Level, 0, Multipliers.Num() - 1)];
}
// The search box reaches 500 units to each side but 1500 up and down, so a location high above the
// ground can still find a walkable point.
const FVector NavProjectionExtent(500.0, 500.0, 1500.0);
constexpr int32 PositionAlertPriority = 4;
constexpr float AllyAlertLifetime = 1.f;

// A null pawn also gives true, so callers must have ruled null out beforehand.
bool IsAliveOrWithoutHealth(const APawn* Pawn)
{
	const UHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr;
	return !Health || Health->IsAlive();
}
}

UAIAlertComponent::UAIAlertComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Until something activates the component, ShouldIgnoreInstigatorAlert turns down every alert
	// about a pawn.
	bAutoActivate = false;
	bWantsInitializeComponent = true;
}

void UAIAlertComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Stays null when the owner is not an AI controller; GetOwnerPawn then returns null.
	OwnerController = Cast<AAIController>(GetOwner());
}

// Also drops a delayed warning from an ally, which could otherwise still arrive if the component
// were activated again before the delay ended.
void UAIAlertComponent::Deactivate()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(AlertAlliesDelayTimer);
		World->GetTimerManager().ClearTimer(DecoyDeafTimer);
	}
	// The deafness ends with its timer.
	bDeafenedByDecoy = false;
	DecoyVolume = 0.f;
	Super::Deactivate();
}

// The AI parameters come from the pawn, the other components from the controller that owns this
// one.
void UAIAlertComponent::ConnectToPawn(APawn* Pawn)
{
	AActor* Controller = GetOwner();
	PawnAIComponent = GetComponentByNameOrClass<UAIComponent>(Pawn);
	GroupComponent = GetComponentByNameOrClass<UAIGroupComponent>(Controller);
	StatesComponent = GetComponentByNameOrClass<UAIStatesComponent>(Controller);
	TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Controller);
	Blackboard = GetComponentByNameOrClass<UBlackboardComponent>(Controller);
	SensesControlComponent = GetComponentByNameOrClass<UAISensesControlComponent>(Controller);
}

// The result points into the pawn's AI component and must not outlive it. It may be null, and each
// caller picks its own fallback, such as a radius of 0 in AlertAllies or thresholds of 50 and 90
// in IncreaseAlert.
const FAIProperties* UAIAlertComponent::GetAIProperties() const
{
	const UAIComponent* AI = PawnAIComponent.Get();
	return AI ? &AI->AIParams : nullptr;
}

APawn* UAIAlertComponent::GetOwnerPawn() const
{
	const AAIController* Controller = OwnerController.Get();
	return Controller ? Controller->GetPawn() : nullptr;
}

// True means the alert is dropped: the component is inactive, or the instigator is null, hidden or
// friendly, or the stance forbids it. Without AI parameters the stance counts as WATCHFUL, which
// ignores neither kind of alert.
bool UAIAlertComponent::ShouldIgnoreInstigatorAlert(const APawn* InstigPawn, EInstigatorAlertType AlertType) const
{
	if (!IsActive() || !InstigPawn || InstigPawn->IsHidden())
	{
		return true;
	}
	const UAITargetsComponent* Targets = TargetsComponent.Get();
	if (Targets && Targets->IsFriendly(InstigPawn))
	{
		return true;
	}
	const FAIProperties* Properties = GetAIProperties();
	const EStance Stance = Properties ? Properties->Stance : EStance::WATCHFUL;
	// A careless AI ignores every alert, a safe one only the warnings of its allies.
	return Stance == EStance::CARELESS || (Stance == EStance::SAFE && AlertType == EInstigatorAlertType::ALERTED_BY_ALLY);
}

void UAIAlertComponent::AlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType)
{
	if (ShouldIgnoreInstigatorAlert(InstigPawn, AlertType))
	{
		return;
	}
	UWorld* World = GetWorld();
	if (AlertType == EInstigatorAlertType::ALERTED_BY_ALLY && bUseAlertAlliesDelay && World)
	{
		// An AlertDelay of 1 with a deviation of 0.5 gives a wait between 0.5 and 1.5 seconds, so
		// allies warned together do not all react at the same moment.
		const float Delay = FMath::FRandRange(AlertDelay - AlertDelayDeviation, AlertDelay + AlertDelayDeviation);
		// The instigator may be destroyed during the wait. The weak pointer then yields null,
		// which the filter in ApplyAlertWithInstigator rejects.
		TWeakObjectPtr<APawn> WeakInstigator = InstigPawn;
		// There is one timer handle, so a new warning from an ally replaces the one still waiting.
		// The weak lambda does not run once this component is gone.
		World->GetTimerManager().SetTimer(AlertAlliesDelayTimer,
			FTimerDelegate::CreateWeakLambda(this, [this, WeakInstigator, LifetimeInSec, bAlertAllies, AlertType]()
			{
				// The AI itself may have died while waiting. Without a living health component the
				// delayed alert is dropped.
				const APawn* Pawn = GetOwnerPawn();
				const UHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr;
				if (Health && Health->IsAlive())
				{
					ApplyAlertWithInstigator(WeakInstigator.Get(), LifetimeInSec, bAlertAllies, AlertType);
				}
			}),
			FMath::Max(Delay, 0.f), false);
		return;
	}
	ApplyAlertWithInstigator(InstigPawn, LifetimeInSec, bAlertAllies, AlertType);
}

void UAIAlertComponent::ApplyAlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType)
{
	// Checked again because activity, stance, visibility or friendship can have changed during the
	// delay.
	if (ShouldIgnoreInstigatorAlert(InstigPawn, AlertType))
	{
		return;
	}
	if (AIAlertComponentPrivate::IsAliveOrWithoutHealth(InstigPawn))
	{
		if (UAITargetsComponent* Targets = TargetsComponent.Get())
		{
			Targets->AddAlertedTarget(InstigPawn, LifetimeInSec, bAlertAllies);
		}
		// A forced target is recorded without raising the AI's state here.
		if (AlertType != EInstigatorAlertType::FORCED_TARGET)
		{
			if (UAIStatesComponent* States = StatesComponent.Get())
			{
				States->SetAIStateIfHigher(EAIState::INTRIGUED);
			}
		}
	}
	else if (AlertType == EInstigatorAlertType::FORCED_TARGET)
	{
		// A forced target that already died still leaves a place worth looking at.
		AlertWithPosition(InstigPawn->GetActorLocation(), EPositionAlertType::LOW_PRIO);
	}
}

// A low priority only wakes an idle AI to AWARE; any other priority lifts IDLE or AWARE to
// INTRIGUED. Other states stay as they are, so a position never calms an AI down. The location is
// stored even when there is no states component.
void UAIAlertComponent::AlertWithPosition(FVector Position, EPositionAlertType AlertType)
{
	const UAISensesControlComponent* Senses = SensesControlComponent.Get();
	if (!Senses || !Senses->ShouldSense())
	{
		return;
	}
	SetAlertLocation(Position, AIAlertComponentPrivate::PositionAlertPriority);
	UAIStatesComponent* States = StatesComponent.Get();
	if (!States)
	{
		return;
	}
	const EAIState InForce = States->GetAIStateInForce();
	if (AlertType == EPositionAlertType::LOW_PRIO)
	{
		if (InForce == EAIState::IDLE)
		{
			States->BP_SetAIState(EAIState::AWARE);
		}
	}
	else if (InForce == EAIState::IDLE || InForce == EAIState::AWARE)
	{
		States->BP_SetAIState(EAIState::INTRIGUED);
	}
}

// A direct alert walks the AI controllers of the world and calls the friendly ones within the
// radius; an indirect one leaves the delivery to the team sense of the perception system. The
// group is told in both cases, even without an instigator.
void UAIAlertComponent::AlertAllies(APawn* InstigPawn, bool bDirect)
{
	APawn* OwnPawn = GetOwnerPawn();
	UWorld* World = GetWorld();
	const FAIProperties* Properties = GetAIProperties();
	// Without AI parameters the radius is 0, and since a distance of 0 or more is out of range, a
	// direct alert then reaches no one outside the group call.
	const float Radius = Properties ? Properties->AlertBroadcastRadius : 0.f;
	if (World && OwnPawn)
	{
		if (bDirect)
		{
			const UAITargetsComponent* Targets = TargetsComponent.Get();
			for (TActorIterator<ABaseAIController> It(World); It; ++It)
			{
				ABaseAIController* Ally = *It;
				// The own controller is given a null pawn here, so the check below skips it.
				APawn* AllyPawn = Ally != GetOwner() ? Ally->GetPawn() : nullptr;
				if (!AllyPawn || !Targets || !Targets->IsFriendly(AllyPawn) || FVector::Dist(AllyPawn->GetActorLocation(), OwnPawn->GetActorLocation()) >= Radius)
				{
					continue;
				}
				if (UAIAlertComponent* AllyAlert = Ally->AIAlertComponent.Get())
				{
					AllyAlert->AlertWithInstigator(InstigPawn, AIAlertComponentPrivate::AllyAlertLifetime, false, EInstigatorAlertType::ALERTED_BY_ALLY);
				}
			}
		}
		else if (InstigPawn)
		{
			// The event carries the instigator's present location, an information age of 0 and
			// full strength.
			const FAITeamStimulusEvent Event(OwnPawn, InstigPawn, InstigPawn->GetActorLocation(), Radius, 0.f, 1.f);
			UAIPerceptionSystem::OnEvent<FAITeamStimulusEvent, UAISense_Team>(World, Event);
		}
	}
	if (UAIGroupComponent* Group = GroupComponent.Get())
	{
		Group->AlertGroup(OwnPawn, InstigPawn, bDirect);
	}
}

// Holds for explosion damage by an AFPPCharacter that is out of sight. A null Record, meaning no
// entry for that pawn, counts like lost eye contact.
bool UAIAlertComponent::ShouldAlertWithPositionOnDamage(const APawn* Pawn, const FAIStimulus& Stimulus, const FTargetInfo* Record) const
{
	return Pawn && Pawn->IsA<AFPPCharacter>() && Stimulus.Tag == UMyAISense_Damage::ExplosionDamageTag && (!Record || Record->bLostEyeContactWithEnemy);
}

void UAIAlertComponent::AlertController(ABaseAIController* Controller, APawn* Instigator, bool bWithInstigator)
{
	UAIAlertComponent* Alert = Controller ? Controller->AIAlertComponent.Get() : nullptr;
	if (!Alert)
	{
		return;
	}
	if (bWithInstigator)
	{
		Alert->AlertWithInstigator(Instigator, AIAlertComponentPrivate::AllyAlertLifetime, false, EInstigatorAlertType::ALERTED_BY_ALLY);
		return;
	}
	const USceneComponent* Root = Instigator ? Instigator->GetRootComponent() : nullptr;
	const UAIStatesComponent* States = StatesComponent.Get();
	// The state of the AI that sends the alert decides the priority, not that of the controller
	// receiving it.
	const bool bAboveAware = States && uint8(States->AIState) > uint8(EAIState::AWARE);
	Alert->AlertWithPosition(Root ? Root->GetComponentLocation() : FVector::ZeroVector,
		bAboveAware ? EPositionAlertType::HIGH_PRIO : EPositionAlertType::LOW_PRIO);
}

// With a low threshold of 30, an attention of 30 gives NO_ALERT, 31 gives LOW and 100 gives HIGH.
// When the target is gone while a level is still raised, attention counts as 0 and the level falls
// back to NO_ALERT.
void UAIAlertComponent::UpdateVisualAlertLevel()
{
	const UAITargetsComponent* Targets = TargetsComponent.Get();
	const FTargetInfo* Current = Targets ? Targets->GetTargetInfo() : nullptr;
	const float Attention = Current ? Current->VisualAttention : 0.f;
	const bool bNoAlert = VisualAlertLevel == uint8(EAttentionAlertLevel::NO_ALERT);
	if ((!Current && bNoAlert) || Attention < 0.f || (Attention == 0.f && bNoAlert))
	{
		return;
	}
	const FAIProperties* Properties = GetAIProperties();
	const float Low = Properties ? float(Properties->VisualAttentionLowThreshold) : 0.f;
	EAttentionAlertLevel Level = EAttentionAlertLevel::NO_ALERT;
	if (Attention >= 100.f)
	{
		Level = EAttentionAlertLevel::HIGH;
	}
	else if (Attention > Low)
	{
		Level = EAttentionAlertLevel::LOW;
	}
	if (uint8(Level) == VisualAlertLevel)
	{
		return;
	}
	// Only a rise to at least the set minimum is announced and passed to the allies; a fall or a
	// smaller rise just updates the level. VisualAlertLevel still holds the old level while the
	// listeners run.
	if (uint8(Level) > VisualAlertLevel && uint8(Level) >= MinVisualAlertLevelToAlertAllies)
	{
		OnVisualAlertLevelChange.Broadcast(Level);
		AlertAllies(Current ? Current->Target.Get() : nullptr, false);
	}
	VisualAlertLevel = uint8(Level);
	if (UBlackboardComponent* Board = Blackboard.Get())
	{
		Board->SetValueAsEnum(AIAlertComponentPrivate::VisualAlertLevelKey, VisualAlertLevel);
	}
}

// Maps the sound points to a percentage in two straight pieces: half the low threshold is 0, the
// low threshold 50 and the high one 100. With thresholds of 50 and 90, 25 points give 0, 37.5 give
// 25, 50 give 50 and 70 give (20 / 40 + 1) * 50 = 75.
float UAIAlertComponent::GetSoundAlertPercentage() const
{
	const FAIProperties* Properties = GetAIProperties();
	if (!Properties)
	{
		return 0.f;
	}
	const float Low = Properties->SoundAttentionLowThreshold;
	const float High = Properties->SoundAttentionHighThreshold;
	// Equal thresholds would divide by zero here, as a low threshold of 0 would in the next piece.
	if (SoundAttention >= Low && High != Low)
	{
		return FMath::Min(((SoundAttention - Low) / (High - Low) + 1.f) * 50.f, 100.f);
	}
	if (SoundAttention >= Low / 2.f && Low != 0.f)
	{
		return (SoundAttention - Low / 2.f) * 50.f / (Low - Low / 2.f);
	}
	return 0.f;
}

void UAIAlertComponent::SetAlertLocation(const FVector& Location, int32 Priority)
{
	// An equal priority passes, so the newest alert of the same kind wins.
	if (Priority < AlertLocationPriority)
	{
		return;
	}
	AlertLocationPriority = Priority;
	UBlackboardComponent* Board = Blackboard.Get();
	if (!Board)
	{
		return;
	}
	Board->SetValueAsVector(AIAlertComponentPrivate::AlertLocationKey, Location);
	// Cleared before projecting: if no walkable point is found, the key stays empty and does not
	// keep the projection of the former location.
	Board->ClearValue(AIAlertComponentPrivate::AlertLocationNavProjectionKey);
	const APawn* Pawn = GetOwnerPawn();
	const ANavigationData* NavData = UPawnFunctionLibrary::GetNavigationData(Pawn);
	UNavigationSystemV1* NavSystem = NavData ? UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld()) : nullptr;
	FNavLocation Projected;
	if (NavSystem && NavSystem->ProjectPointToNavigation(Location, Projected, AIAlertComponentPrivate::NavProjectionExtent, NavData))
	{
		Board->SetValueAsVector(AIAlertComponentPrivate::AlertLocationNavProjectionKey, Projected.Location);
	}
}

void UAIAlertComponent::ClearAlertLocation(int32 Priority)
{
	if (Priority < AlertLocationPriority)
	{
		return;
	}
	// Back at 0, the location is open again to noises and position alerts alike.
	AlertLocationPriority = 0;
	if (UBlackboardComponent* Board = Blackboard.Get())
	{
		Board->ClearValue(AIAlertComponentPrivate::AlertLocationKey);
		Board->ClearValue(AIAlertComponentPrivate::AlertLocationNavProjectionKey);
	}
}

void UAIAlertComponent::TickComponent(float DeltaTime, ELevelTick /*TickType*/, FActorComponentTickFunction* /*ThisTickFunction*/)
{
	// The sound points fade; nothing else of the base tick is wanted.
	const FAIProperties* Properties = GetAIProperties();
	// Fading goes through IncreaseAlert so that the level falls along with the points. A decrease
	// of 5 per second over a tick of 0.1 seconds takes off 0.5 points.
	IncreaseAlert(-DeltaTime * (Properties ? Properties->SoundAttentionDecreasePerSecond : 0.f));
}

// Adds the points, which may be negative, and looks for a band other than the current one that
// holds the new total. If there is none, the level stays.
void UAIAlertComponent::IncreaseAlert(float Delta)
{
	using namespace AIAlertComponentPrivate;
	SoundAttention = FMath::Clamp(SoundAttention + Delta, 0.f, 100.f);
	const FAIProperties* Properties = GetAIProperties();
	const float Low = Properties ? Properties->SoundAttentionLowThreshold : 50.f;
	const float High = Properties ? Properties->SoundAttentionHighThreshold : 90.f;
	// Thresholds of 50 and 90 give the bands 0 to 49, 49 to 89 and 89 to 100. A jump from 10 to 95
	// points goes straight to level 2.
	const float Bounds[] = {0.f, Low - 1.f, High - 1.f, 100.f};
	for (uint8 Level = 0; Level < 3; ++Level)
	{
		// A value on a shared bound moves to the neighbouring band.
		if (Bounds[Level] <= SoundAttention && SoundAttention <= Bounds[Level + 1] && Level != SoundAlertLevel)
		{
			SoundAlertLevel = Level;
			if (UBlackboardComponent* BB = Blackboard.Get())
			{
				BB->SetValueAsEnum(SoundAlertLevelKey, Level);
			}
			// Once the sound has faded, the place of the noise is no longer worth checking. A
			// location set by a position alert outranks this call and stays.
			if (Level == 0)
			{
				ClearAlertLocation(NoiseAlertPriority);
			}
			return;
		}
	}
}

// Scales the volume, drops what a decoy drowns out, adds sound points and then, if the sound level
// is above NO_ALERT, stores the place and wakes an idle AI. IncreaseAlert must come before that
// level check, since it sets the level.
void UAIAlertComponent::OnHearNoise(const FVector& InstigatorLocation, const FVector& NoiseLocation, float Volume, FName Tag)
{
	using namespace AIAlertComponentPrivate;
	const FVector Location = NoiseLocation.IsZero() ? InstigatorLocation : NoiseLocation;
	const FAIProperties* Properties = GetAIProperties();
	APawn* Pawn = GetOwnerPawn();
	if (Properties && Pawn && FVector::Dist2D(Pawn->GetActorLocation(), NoiseLocation) <= Properties->PawnCloseTreshold)
	{
		if (const UAITargetsComponent* Targets = TargetsComponent.Get())
		{
			for (const FTargetInfo& Record : Targets->GetTargets())
			{
				const APawn* Target = Record.Target.Get();
				if (Target && Cast<APlayerController>(Target->GetController()))
				{
					// Only the first target controlled by a player is considered; whether its
					// record is marked close decides if the volume is scaled.
					if (Record.bIsClose)
					{
						Volume *= Properties->HearingMultiplierWhenClose;
					}
					break;
				}
			}
		}
	}
	// Noises as loud as the decoy or louder still get through: after a decoy of volume 1, a noise
	// of 0.8 is dropped and one of 1 is heard.
	if (bDeafenedByDecoy && Volume < DecoyVolume)
	{
		return;
	}
	const AMyGameState* GameState = GetWorld() ? GetWorld()->GetGameState<AMyGameState>() : nullptr;
	const float Difficulty =
		GameState ? DifficultyEntry(GameState->DifficultyModifiers.AttentionIncreaseWithNoiseMultipliers, int32(AMyGameState::GetDifficultyLevel())) : 1.f;
	// A volume of 0.5 with an increase of 40 and a difficulty multiplier of 1.5 adds 30 points.
	IncreaseAlert(Volume * (Properties ? Properties->AttentionIncreaseWithNoise : 0.f) * Difficulty);
	if (UBlackboardComponent* BB = Blackboard.Get())
	{
		BB->SetValueAsVector(NoiseLocationKey, Location);
	}
	if (Tag == SoundDecoyTag)
	{
		// The volume kept is the scaled one, matching what later noises are compared by. Another
		// decoy that gets through takes over the volume and restarts the timer.
		DecoyVolume = Volume;
		bDeafenedByDecoy = true;
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().SetTimer(
				DecoyDeafTimer,
				[this]()
				{
					bDeafenedByDecoy = false;
					DecoyVolume = 0.f;
				},
				Properties ? Properties->DecoyDeafingTime : 0.f, false);
		}
	}
	// A noise too faint to raise the level has left its points and its noise location, but changes
	// neither the alert location nor the state.
	if (SoundAlertLevel == uint8(EAttentionAlertLevel::NO_ALERT))
	{
		return;
	}
	const UFightAreaUserComponent* FightArea = Pawn ? Pawn->FindComponentByClass<UFightAreaUserComponent>() : nullptr;
	// Inside the fight area, a new noise replaces the place of an earlier one.
	if (FightArea && FightArea->LocationInFightArea(Location))
	{
		SetAlertLocation(Location, NoiseAlertPriority);
	}
	// For AI characters a noise outside the fight area keeps the noise alert location there is.
	if (!(AlertLocationPriority == NoiseAlertPriority && Cast<AAICharacter>(Pawn)))
	{
		// A first noise comes through here even from outside the area, because the priority is not
		// yet that of a noise. SetAlertLocation still refuses it while a position alert holds the
		// location.
		SetAlertLocation(Location, NoiseAlertPriority);
	}
	// Only an idle AI is raised, so a noise does not pull a more alarmed one back to AWARE.
	if (UAIStatesComponent* States = StatesComponent.Get(); States && States->IsState(EAIState::IDLE))
	{
		States->BP_SetAIState(EAIState::AWARE);
	}
}
