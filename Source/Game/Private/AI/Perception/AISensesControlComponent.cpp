/*
 * Switches an AI controller's senses on and off as one and routes what they report. Two sources
 * feed it, the controller's perception component and the sensing components on its pawn, and both
 * end in the same handlers, which pass sight and closeness to the targets component and noises to
 * the alert component. The configs have to exist before a tuning record is applied, and the pawn
 * connection must be made before perception reports arrive here. Whether this component is active
 * decides whether the perception component is registered as a listener, while stance changes,
 * blinding and suspension all work through that one switch.
 */
#include "AI/Perception/AISensesControlComponent.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIBTControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/AISenseConfig_Close.h"
#include "AI/Perception/AISenseConfig_MyHearing.h"
#include "AI/Perception/AISense_Close.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "AI/Perception/MySensingComponent.h"
#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BrainComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Damage.h"
#include "Perception/AISenseConfig_Sight.h"
#include "Perception/AISenseConfig_Team.h"
#include "Perception/AISenseConfig_Touch.h"
#include "Perception/AISense_Sight.h"
#include "Perception/AISense_Team.h"
#include "TimerManager.h"

namespace AISensesControlPrivate
{
// The sight band edges of a tuning record: M, where sight is lost, and N, the band before it.
void GetSightBands(const FAIProperties& Properties, float& OutLoseRadius, float& OutNearer)
{
	// Bands ending at 1000, 2000 and 3000 give a lose radius of 3000 and a nearer edge of 2000. A
	// single band leaves the nearer edge at 0, and no bands leave both at 0.
	const TArray<FVisibilityTreshold>& Bands = Properties.VisibilityTresholds;
	OutLoseRadius = Bands.Num() > 0 ? Bands.Last().MaxDistance : 0.f;
	OutNearer = Bands.Num() > 1 ? Bands[Bands.Num() - 2].MaxDistance : 0.f;
}

// Sight is gained a tenth short of where it is lost, measured from the nearer band.
float SightRadiusFor(float LoseRadius, float Nearer)
{
	// For 3000 and 2000 this is 1000 * 0.9 + 2000 = 2900. The gap of 100 keeps a target at the
	// edge from being gained and lost in turn.
	return (LoseRadius - Nearer) * 0.9f + Nearer;
}

// Runs the functor on each sensing component of the pawn. A null pawn is allowed, since the
// controller may possess none when the senses are switched.
template<class TComponent>
void ForEachSensing(APawn* Pawn, TComponent&& Functor)
{
	if (!Pawn)
	{
		return;
	}
	TArray<UMySensingComponent*> Sensors;
	Pawn->GetComponents<UMySensingComponent>(Sensors);
	for (UMySensingComponent* Sensor : Sensors)
	{
		Functor(*Sensor);
	}
}
}

UAISensesControlComponent::UAISensesControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The senses stay off until something calls ActivateSenses or Activate.
	bAutoActivate = false;
	bWantsInitializeComponent = true;
}

void UAISensesControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// The owner is already known at this stage because it comes from the component's outer. With
	// an owner that is not an AI controller this stays null, and the perception, pawn and sight
	// config getters all return null.
	OwnerController = Cast<AAIController>(GetOwner());
	if (AAIController* Controller = OwnerController.Get())
	{
		Controller->bLOSflag = true;
	}
}

UAITargetsComponent* UAISensesControlComponent::GetTargetsComponent() const
{
	if (UAITargetsComponent* Cached = TargetsComponent.Get())
	{
		return Cached;
	}
	// Before ConnectToPawn has filled the cache, or once the cached component is gone, each call
	// searches the owner again.
	return GetComponentByNameOrClass<UAITargetsComponent>(GetOwner());
}

UAIPerceptionComponent* UAISensesControlComponent::GetPerceptionComponent() const
{
	const AAIController* Controller = OwnerController.Get();
	return Controller ? Controller->GetAIPerceptionComponent() : nullptr;
}

APawn* UAISensesControlComponent::GetControlledPawn() const
{
	const AAIController* Controller = OwnerController.Get();
	return Controller ? Controller->GetPawn() : nullptr;
}

// Asks the perception component rather than returning SightSenseConfig, so callers change the
// config that perception really holds.
UAISenseConfig_Sight* UAISensesControlComponent::GetSightConfig() const
{
	const UAIPerceptionComponent* Perception = GetPerceptionComponent();
	return Perception ? Cast<UAISenseConfig_Sight>(Perception->GetSenseConfig(UAISense::GetSenseID<UAISense_Sight>())) : nullptr;
}

void UAISensesControlComponent::InitSenseConfigs()
{
	UAIPerceptionComponent* Perception = GetPerceptionComponent();
	if (!Perception)
	{
		return;
	}
	SightSenseConfig = NewObject<UAISenseConfig_Sight>(this, TEXT("SightSenseConfig"));
	// Friendlies are reported as well, and nothing in this component filters sightings by
	// attitude.
	SightSenseConfig->DetectionByAffiliation.bDetectFriendlies = true;
	// A target already seen stays seen while it is within 1000 cm of where it was last seen.
	SightSenseConfig->AutoSuccessRangeFromLastSeenLocation = 1000.f;
	Perception->ConfigureSense(*SightSenseConfig);

	HearingSenseConfig = NewObject<UAISenseConfig_MyHearing>(this, TEXT("HearingSenseConfig"));
	HearingSenseConfig->Implementation = UMyAISense_Hearing::StaticClass();
	Perception->ConfigureSense(*HearingSenseConfig);

	TeamSenseConfig = NewObject<UAISenseConfig_Team>(this, TEXT("TeamSenseConfig"));
	Perception->ConfigureSense(*TeamSenseConfig);

	DamageSenseConfig = NewObject<UAISenseConfig_Damage>(this, TEXT("DamageSenseConfig"));
	DamageSenseConfig->Implementation = UMyAISense_Damage::StaticClass();
	Perception->ConfigureSense(*DamageSenseConfig);

	// Sight takes precedence when perception works out where a sensed actor is. It has to be one
	// of the configured senses, so it follows the sight config.
	Perception->SetDominantSense(SightSenseConfig->GetSenseImplementation());

	TouchSenseConfig = NewObject<UAISenseConfig_Touch>(this, TEXT("TouchSenseConfig"));
	Perception->ConfigureSense(*TouchSenseConfig);

	CloseSenseConfig = NewObject<UAISenseConfig_Close>(this, TEXT("CloseSenseConfig"));
	Perception->ConfigureSense(*CloseSenseConfig);

	// Registered after the configs are in place, because registration is when the component sets
	// up its senses from them.
	if (UWorld* World = GetWorld(); World && !Perception->IsRegistered())
	{
		Perception->RegisterComponentWithWorld(World);
	}
}

// May be called again for another pawn: the dynamic delegates are added uniquely, so no handler
// runs twice for one event.
void UAISensesControlComponent::ConnectToPawn(APawn* Pawn)
{
	AActor* Controller = GetOwner();
	TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Controller);
	AlertComponent = GetComponentByNameOrClass<UAIAlertComponent>(Controller);
	BTControlComponent = GetComponentByNameOrClass<UAIBTControlComponent>(Controller);
	if (UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(Pawn))
	{
		AI->OnSensingStanceChanged.AddUniqueDynamic(this, &UAISensesControlComponent::OnSensingStanceChanged);
	}
	if (UAIStatesComponent* States = GetComponentByNameOrClass<UAIStatesComponent>(Controller))
	{
		// A native delegate has no unique add for this, so the previous binding is removed by its
		// handle first. Without that, each reconnection would add another call per state change.
		States->OnAIStateChanged.Remove(StateChangedHandle);
		StateChangedHandle = States->OnAIStateChanged.AddUObject(this, &UAISensesControlComponent::OnAIStateChanged);
	}
	if (UAIPerceptionComponent* Perception = GetPerceptionComponent())
	{
		Perception->OnTargetPerceptionUpdated.AddUniqueDynamic(this, &UAISensesControlComponent::OnPerceptionUpdatedActor);
		Perception->OnComponentDeactivated.AddUniqueDynamic(this, &UAISensesControlComponent::OnPerceptionComponentDeactivated);
		Perception->OnComponentActivated.AddUniqueDynamic(this, &UAISensesControlComponent::OnPerceptionComponentActivated);
	}
	UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this);
	if (Pawn && System)
	{
		// The sight sense may have no instance until a listener needs it, so it is made before the
		// pawn is registered as something others can see.
		System->RegisterSenseClass(UAISense_Sight::StaticClass());
		System->RegisterSourceForSenseClass(UAISense_Sight::StaticClass(), *Pawn);
	}
}

// Copies the tuning record into the sense configs and keeps the pointer, so the record must
// outlive its use here. A null record leaves the configs as they are, but ShouldSense then returns
// false and state changes no longer alter sight. The method can switch the senses off, never on.
void UAISensesControlComponent::ApplyAIProperties(const FAIProperties* Properties)
{
	AIProperties = Properties;
	if (!Properties)
	{
		return;
	}
	if (UAISenseConfig_Sight* Sight = GetSightConfig())
	{
		float LoseRadius = 0.f;
		float Nearer = 0.f;
		AISensesControlPrivate::GetSightBands(*Properties, LoseRadius, Nearer);
		Sight->PeripheralVisionAngleDegrees = Properties->PeripheralVisionAngle;
		// A record without visibility bands leaves the radii as they are rather than blinding the AI.
		if (Properties->VisibilityTresholds.Num() > 0)
		{
			Sight->LoseSightRadius = LoseRadius;
			Sight->SightRadius = AISensesControlPrivate::SightRadiusFor(LoseRadius, Nearer);
		}
	}
	if (CloseSenseConfig)
	{
		CloseSenseConfig->CloseDistanceThreshold = Properties->PawnCloseTreshold;
	}
	if (HearingSenseConfig)
	{
		// The config has a single range, so the larger threshold wins: 800 and 1500 give 1500.
		HearingSenseConfig->HearingRange = FMath::Max(Properties->HearingThreshold, Properties->LOSHearingThreshold);
		HearingSenseConfig->AttentionIncreaseWithNoise = Properties->AttentionIncreaseWithNoise;
		HearingSenseConfig->MinNoiseTreshold = Properties->MinNoiseTreshold;
		HearingSenseConfig->InstigatorLocationBoxDisorderSize = Properties->InstigatorLocationBoxDisorderSize;
		HearingSenseConfig->ExplosionIgnoreHearingThreshold = Properties->ExplosionIgnoreHearingThreshold;
	}
	// Registered again, with these settings, when the senses are switched on.
	UAIPerceptionComponent* Perception = GetPerceptionComponent();
	if (UAIPerceptionSystem* System = Perception ? UAIPerceptionSystem::GetCurrent(this) : nullptr)
	{
		System->UnregisterListener(*Perception);
	}
	if (Properties->Stance != EStance::WATCHFUL)
	{
		DeactivateSenses();
	}
}

// Adapts the view angle and sight radii to the AI's state, always starting from the record's
// values, so repeated changes do not add up. An additional angle of 0 turns the angle part off,
// and a multiplier of 0 the radius part.
void UAISensesControlComponent::OnAIStateChanged(EAIState /*OldState*/, EAIState NewState)
{
	const FAIProperties* Properties = AIProperties;
	UAISenseConfig_Sight* Sight = GetSightConfig();
	if (!Properties || !Sight)
	{
		return;
	}
	float LoseRadius = 0.f;
	float Nearer = 0.f;
	AISensesControlPrivate::GetSightBands(*Properties, LoseRadius, Nearer);
	// Without visibility bands there is no radius to widen.
	const float Multiplier = Properties->VisibilityTresholds.Num() > 0 ? Properties->AggressiveSightRangeMultiplier : 0.f;
	const bool bWidens = Properties->AdditionalVisionAngle > 0.f;
	// Unset means that the config keeps its current value, which is different from setting it to
	// 0.
	TOptional<float> Angle;
	TOptional<float> NewLoseRadius;
	switch (NewState)
	{
	case EAIState::IDLE:
	case EAIState::AWARE:
		if (bWidens)
		{
			Angle = Properties->PeripheralVisionAngle;
		}
		if (Multiplier != 0.f)
		{
			NewLoseRadius = LoseRadius;
		}
		break;
	// Only the angle changes here: 60 with 20 additional becomes 80. The radii keep their last
	// values, so an AI calming down from AGGRESIVE to ALERT still sees as far until it reaches
	// AWARE or IDLE.
	case EAIState::INTRIGUED:
	case EAIState::ALERT:
		if (bWidens)
		{
			Angle = Properties->PeripheralVisionAngle + Properties->AdditionalVisionAngle;
		}
		break;
	case EAIState::AGGRESIVE:
		if (bWidens)
		{
			Angle = Properties->PeripheralVisionAngle + Properties->AdditionalVisionAngle;
		}
		if (Multiplier != 0.f)
		{
			NewLoseRadius = LoseRadius * Multiplier;
		}
		break;
	default:
		break;
	}
	if (!Angle.IsSet() && !NewLoseRadius.IsSet())
	{
		return;
	}
	if (Angle.IsSet())
	{
		Sight->PeripheralVisionAngleDegrees = Angle.GetValue();
	}
	if (NewLoseRadius.IsSet())
	{
		Sight->LoseSightRadius = NewLoseRadius.GetValue();
		// The nearer edge is not multiplied. With bands at 2000 and 3000 and a multiplier of 1.5,
		// sight is lost at 4500 and gained at 2500 * 0.9 + 2000 = 4250.
		Sight->SightRadius = AISensesControlPrivate::SightRadiusFor(NewLoseRadius.GetValue(), Nearer);
	}
	UAIPerceptionComponent* Perception = GetPerceptionComponent();
	// Perception reads the config again only on a listener update. An inactive component is left
	// out, since updating an unregistered listener would register it and so bring its senses back.
	if (UAIPerceptionSystem* System = Perception && Perception->IsActive() ? UAIPerceptionSystem::GetCurrent(this) : nullptr)
	{
		System->UpdateListener(*Perception);
	}
}

void UAISensesControlComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	// A sensor that was off forgets its known pawns when it starts; one that is already running
	// keeps them.
	AISensesControlPrivate::ForEachSensing(GetControlledPawn(), [](UMySensingComponent& Sensor)
	{
		if (!Sensor.IsSensingOn())
		{
			Sensor.TurnOnSensing();
			Sensor.ResetKnownPawns();
		}
	});
	if (UAIPerceptionComponent* Perception = GetPerceptionComponent())
	{
		// Both branches end in a listener update: the first asks for it directly, the second
		// through OnPerceptionComponentActivated, which answers the activation event.
		if (Perception->IsActive())
		{
			Perception->RequestStimuliListenerUpdate();
		}
		else
		{
			Perception->Activate();
		}
	}
}

void UAISensesControlComponent::Deactivate()
{
	Super::Deactivate();
	AISensesControlPrivate::ForEachSensing(GetControlledPawn(), [](UMySensingComponent& Sensor)
	{
		if (Sensor.IsSensingOn())
		{
			Sensor.TurnOffSensing();
		}
	});
	UAIPerceptionComponent* Perception = GetPerceptionComponent();
	if (Perception && Perception->IsActive())
	{
		// Taken off the perception system before it is deactivated; the deactivation event then
		// makes OnPerceptionComponentDeactivated forget everything it had sensed.
		if (UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this))
		{
			System->UnregisterListener(*Perception);
		}
		Perception->Deactivate();
	}
}

void UAISensesControlComponent::ActivateSenses()
{
	// Activate called directly on a running component would refresh the listener again; this guard
	// makes repeated calls harmless.
	if (!IsActive())
	{
		Activate();
	}
}

void UAISensesControlComponent::DeactivateSenses()
{
	if (IsActive())
	{
		Deactivate();
	}
}

void UAISensesControlComponent::ResetSensors()
{
	AISensesControlPrivate::ForEachSensing(GetControlledPawn(), [](UMySensingComponent& Sensor)
	{
		Sensor.ResetKnownPawns();
	});
}

void UAISensesControlComponent::SuspendSensors(float Duration)
{
	UWorld* World = GetWorld();
	// Without a positive duration or a world no timer could end the suspension, so the senses are
	// left alone.
	if (Duration <= 0.f || !World)
	{
		return;
	}
	DeactivateSenses();
	FTimerManager& Timers = World->GetTimerManager();
	// A second call replaces the first instead of adding to it: 5 s at time 0 and 5 s more at time
	// 3 end at 8.
	Timers.ClearTimer(SensorsSuspensionTimer);
	Timers.SetTimer(SensorsSuspensionTimer, this, &UAISensesControlComponent::ClearSensorsSuspension, Duration, false);
}

void UAISensesControlComponent::ClearSensorsSuspension()
{
	ActivateSenses();
	// Needed when the suspension is ended early, so that the old timer does not fire later.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SensorsSuspensionTimer);
	}
}

bool UAISensesControlComponent::IsSuspended() const
{
	const UWorld* World = GetWorld();
	// True only while the suspension timer runs, so senses that are off through Blind or stance do
	// not count as suspended.
	return World && World->GetTimerManager().IsTimerActive(SensorsSuspensionTimer);
}

// Being active is not enough: the record must also say WATCHFUL. HandleHeardNoise uses this to
// drop noises that arrive at any other time.
bool UAISensesControlComponent::ShouldSense() const
{
	return IsActive() && AIProperties && AIProperties->Stance == EStance::WATCHFUL;
}

// Decides whether others can sense this pawn; what the pawn itself senses does not change.
void UAISensesControlComponent::SetInvisibleForSensing(bool bInvisible)
{
	APawn* Pawn = GetControlledPawn();
	UAIPerceptionSystem* System = Pawn ? UAIPerceptionSystem::GetCurrent(Pawn) : nullptr;
	if (!System)
	{
		return;
	}
	if (bInvisible)
	{
		// With no sense named, the pawn is removed as a source from all of them.
		System->UnregisterSource(*Pawn);
		OnInvisibleForSensing.Broadcast(Pawn);
		return;
	}
	// Walks every possible sense slot, because registering goes sense by sense. Slots without an
	// instance return null and are skipped.
	for (int32 Index = 0; Index < FAISenseID::MaxSenses; ++Index)
	{
		if (const UAISense* Sense = System->GetSenseInstance(FAISenseID(FAISenseID::FIndex(Index))))
		{
			System->RegisterSourceForSenseClass(Sense->GetClass(), *Pawn);
		}
	}
}

void UAISensesControlComponent::InitializeSensing(UMySensingComponent* Sensing)
{
	// The sight binding stands for all five: when it is there, the sensor has already been set up
	// and nothing is touched.
	if (!Sensing || Sensing->OnSeePawn.IsAlreadyBound(this, &UAISensesControlComponent::OnSeePawn))
	{
		return;
	}
	// Clearing makes this component the only receiver, so any other binding on these delegates has
	// to be added after this call.
	Sensing->OnSeePawn.Clear();
	Sensing->OnHearNoise.Clear();
	Sensing->OnLostEyeContact.Clear();
	Sensing->OnPawnClose.Clear();
	Sensing->OnPawnNotClose.Clear();
	Sensing->OnSeePawn.AddDynamic(this, &UAISensesControlComponent::OnSeePawn);
	Sensing->OnHearNoise.AddDynamic(this, &UAISensesControlComponent::OnHearNoiseSensorCallback);
	Sensing->OnLostEyeContact.AddDynamic(this, &UAISensesControlComponent::OnLostEyeContact);
	Sensing->OnPawnClose.AddDynamic(this, &UAISensesControlComponent::OnPawnClose);
	Sensing->OnPawnNotClose.AddDynamic(this, &UAISensesControlComponent::OnPawnNotClose);
}

// Sorts perception's reports by sense. Hearing acts only on success, while sight and closeness
// also treat a failure as the loss of the pawn. A stimulus of any other sense, touch included, is
// ignored.
void UAISensesControlComponent::OnPerceptionUpdatedActor(AActor* Actor, FAIStimulus Stimulus)
{
	APawn* Pawn = Cast<APawn>(Actor);
	if (Stimulus.Type == UAISense::GetSenseID<UMyAISense_Hearing>())
	{
		if (Stimulus.WasSuccessfullySensed())
		{
			// The noise can lie away from whoever made it, so both places are passed on; without
			// an actor the noise location serves for both.
			const FVector InstigatorLocation = Actor ? Actor->GetActorLocation() : Stimulus.StimulusLocation;
			HandleHeardNoise(InstigatorLocation, Stimulus.StimulusLocation, Stimulus.Strength, Stimulus.Tag);
		}
		return;
	}
	if (Stimulus.Type == UAISense::GetSenseID<UAISense_Sight>())
	{
		if (Stimulus.WasSuccessfullySensed())
		{
			OnSeePawn(Pawn);
		}
		else
		{
			OnLostEyeContact(Pawn);
		}
		return;
	}
	if (Stimulus.Type == UAISense::GetSenseID<UAISense_Team>())
	{
		const UAITargetsComponent* Targets = GetTargetsComponent();
		// A teammate's report matters only for a pawn that has no target record yet.
		if (!Pawn || (Targets && Targets->GetTargetInfoForActor(Pawn)))
		{
			return;
		}
		if (UAIAlertComponent* Alert = AlertComponent.Get())
		{
			Alert->AlertController(Cast<ABaseAIController>(OwnerController.Get()), Pawn, false);
		}
		return;
	}
	if (Stimulus.Type == UAISense::GetSenseID<UMyAISense_Damage>())
	{
		UAITargetsComponent* Targets = GetTargetsComponent();
		FTargetInfo* Record = Targets ? Targets->GetTargetInfoForActor(Pawn) : nullptr;
		if (UAIAlertComponent* Alert = AlertComponent.Get())
		{
			// The position alert is tried first. Otherwise the attacker is reported unless it is
			// already fully noticed: a record at 40 visual attention still alerts, one at 100 does
			// not.
			if (Alert->ShouldAlertWithPositionOnDamage(Pawn, Stimulus, Record))
			{
				Alert->AlertWithPosition(Stimulus.StimulusLocation, EPositionAlertType::HIGH_PRIO);
			}
			else if (!Record || Record->VisualAttention < 100.f)
			{
				Alert->AlertWithInstigator(Pawn, 1.f, true, EInstigatorAlertType::ATTACKED);
			}
		}
		// The tree's blackboard is the controller's.
		const AAIController* Controller = OwnerController.Get();
		if (UBlackboardComponent* Board = Controller ? Controller->GetBlackboardComponent() : nullptr)
		{
			// Set for every damage stimulus, whether or not an alert was raised, and not cleared
			// in this component.
			Board->SetValueAsBool(TEXT("DamageReceived"), true);
		}
		return;
	}
	if (Stimulus.Type == UAISense::GetSenseID<UAISense_Close>())
	{
		if (Stimulus.WasSuccessfullySensed())
		{
			OnPawnClose(Pawn, false);
		}
		else
		{
			OnPawnNotClose(Pawn);
		}
	}
}

// Noises from perception and from the pawn's sensors meet here, so both pass the same ShouldSense
// check.
void UAISensesControlComponent::HandleHeardNoise(const FVector& InstigatorLocation, const FVector& NoiseLocation, float Volume, FName Tag)
{
	UAIAlertComponent* Alert = AlertComponent.Get();
	if (Alert && ShouldSense())
	{
		Alert->OnHearNoise(InstigatorLocation, NoiseLocation, Volume, Tag);
	}
}

void UAISensesControlComponent::OnHearNoiseSensorCallback(APawn* NoiseInstigator, const FVector& Location, float Volume)
{
	HandleHeardNoise(NoiseInstigator ? NoiseInstigator->GetActorLocation() : FVector::ZeroVector, Location, Volume, NAME_None);
}

void UAISensesControlComponent::OnPerceptionComponentActivated(UActorComponent* Component, bool /*bReset*/)
{
	UAIPerceptionComponent* Perception = Cast<UAIPerceptionComponent>(Component);
	if (UAIPerceptionSystem* System = Perception ? UAIPerceptionSystem::GetCurrent(this) : nullptr)
	{
		// Deactivation took the listener off the system; updating an unknown listener registers it
		// again with the current configs.
		System->UpdateListener(*Perception);
	}
}

void UAISensesControlComponent::OnPerceptionComponentDeactivated(UActorComponent* Component)
{
	UAIPerceptionComponent* Perception = Cast<UAIPerceptionComponent>(Component);
	if (!Perception)
	{
		return;
	}
	// Old stimuli are dropped so that whatever is still in range counts as new after the next
	// activation.
	Perception->ForgetAll();
	if (UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this))
	{
		System->UnregisterListener(*Perception);
	}
}

void UAISensesControlComponent::OnSensingStanceChanged(EStance OldStance, EStance NewStance)
{
	// Only changes into or out of WATCHFUL matter: SAFE to CARELESS stops here, WATCHFUL to SAFE
	// goes on and blinds the AI.
	if (OldStance != EStance::WATCHFUL && NewStance != EStance::WATCHFUL)
	{
		return;
	}
	if (NewStance == EStance::WATCHFUL)
	{
		if (bBlinded || !IsActive())
		{
			bBlinded = false;
			ActivateSenses();
		}
	}
	else if (NewStance == EStance::CARELESS || NewStance == EStance::SAFE)
	{
		Blind();
	}
}

// Overridable step between the senses and the targets component, where a subclass can hold reports
// back. Without a targets component the sighting is dropped.
void UAISensesControlComponent::OnSeePawn(APawn* SeenPawn)
{
	if (UAITargetsComponent* Targets = GetTargetsComponent())
	{
		Targets->OnSeePawn(SeenPawn);
	}
}

void UAISensesControlComponent::OnLostEyeContact(APawn* SeenPawn)
{
	if (UAITargetsComponent* Targets = GetTargetsComponent())
	{
		Targets->OnLostEyeContact(SeenPawn);
	}
}

void UAISensesControlComponent::OnPawnClose(APawn* SensedPawn, bool bAutoHandleCloseFlag)
{
	if (UAITargetsComponent* Targets = GetTargetsComponent())
	{
		Targets->OnPawnClose(SensedPawn, bAutoHandleCloseFlag);
	}
}

void UAISensesControlComponent::OnPawnNotClose(APawn* SensedPawn)
{
	UAITargetsComponent* Targets = GetTargetsComponent();
	// A pawn without a target record has no closeness to clear, so its loss is ignored.
	if (FTargetInfo* Record = Targets ? Targets->GetTargetInfoForActor(SensedPawn) : nullptr)
	{
		Targets->ClearTargetSensing(*Record, false, true);
	}
}

void UAISensesControlComponent::Blind()
{
	// Already blind with the senses off, so listeners are not told twice. If something switched
	// the senses on in the meantime, the whole sequence runs again.
	if (bBlinded && !IsActive())
	{
		return;
	}
	bBlinded = true;
	// The senses go off before eye contact is dropped; in the other order a running sense could
	// report a target as seen again.
	DeactivateSenses();
	if (UAITargetsComponent* Targets = GetTargetsComponent())
	{
		Targets->LoseEyeContactWithSeenTargets();
	}
	OnBlindedDelegate.Broadcast();
}

void UAISensesControlComponent::Unblind()
{
	// Also switches on senses that are off for another reason, so calling this during a suspension
	// ends the silence early although the timer runs on.
	if (bBlinded || !IsActive())
	{
		bBlinded = false;
		ActivateSenses();
	}
}

// Only tells the subscribers: no state is kept, and the senses here stay as they are.
void UAISensesControlComponent::SetSensesBlocked(bool bBlocked)
{
	OnSensesBlocked.Broadcast(bBlocked);
}
