#include "AI/Perception/AISensesControlComponent.h"

#include "AI/AIAlertComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AIController.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Sight.h"
#include "Perception/AISense_Sight.h"

UAISensesControlComponent::UAISensesControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = false;
	bWantsInitializeComponent = true;
}

void UAISensesControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerController = Cast<AAIController>(GetOwner());
}

void UAISensesControlComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	// The listener takes the current sense settings.
	AAIController* Controller = OwnerController.Get();
	if (UAIPerceptionComponent* Perception = Controller ? Controller->GetAIPerceptionComponent() : nullptr)
	{
		Perception->RequestStimuliListenerUpdate();
	}
}

UAITargetsComponent* UAISensesControlComponent::GetTargetsComponent() const
{
	if (UAITargetsComponent* Cached = TargetsComponent.Get())
	{
		return Cached;
	}
	return GetComponentByNameOrClass<UAITargetsComponent>(GetOwner());
}

void UAISensesControlComponent::ConnectToPawn(APawn* Pawn)
{
	AActor* Controller = GetOwner();
	TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Controller);
	AlertComponent = GetComponentByNameOrClass<UAIAlertComponent>(Controller);
	if (UAIPerceptionComponent* Perception = OwnerController.IsValid() ? OwnerController->GetAIPerceptionComponent() : nullptr)
	{
		Perception->OnTargetPerceptionUpdated.AddUniqueDynamic(this, &UAISensesControlComponent::OnPerceptionUpdatedActor);
	}
	if (Pawn)
	{
		UPawnFunctionLibrary::SetSightStimulusSource(*Pawn, true);
	}
}

void UAISensesControlComponent::InitSenseConfigs()
{
}

void UAISensesControlComponent::ApplyAIProperties(const FAIProperties* Properties)
{
	AIProperties = Properties;
	AAIController* Controller = OwnerController.Get();
	UAIPerceptionComponent* Perception = Controller ? Controller->GetAIPerceptionComponent() : nullptr;
	UAISenseConfig_Sight* Sight = Perception ? Cast<UAISenseConfig_Sight>(Perception->GetSenseConfig(UAISense::GetSenseID<UAISense_Sight>())) : nullptr;
	if (Properties && Sight)
	{
		// The farthest visibility band is where sight is lost; it is gained a tenth short of it.
		const TArray<FVisibilityTreshold>& Bands = Properties->VisibilityTresholds;
		const float LoseRadius = Bands.Num() > 0 ? Bands.Last().MaxDistance : Sight->LoseSightRadius;
		const float Nearer = Bands.Num() > 1 ? Bands[Bands.Num() - 2].MaxDistance : 0.f;
		Sight->PeripheralVisionAngleDegrees = Properties->PeripheralVisionAngle;
		if (Bands.Num() > 0)
		{
			Sight->LoseSightRadius = LoseRadius;
			Sight->SightRadius = (LoseRadius - Nearer) * 0.9f + Nearer;
		}
		Perception->RequestStimuliListenerUpdate();
	}
	if (Properties && Properties->Stance != EStance::WATCHFUL)
	{
		DeactivateSenses();
	}
}

void UAISensesControlComponent::ActivateSenses()
{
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

bool UAISensesControlComponent::ShouldSense() const
{
	return IsActive() && AIProperties && AIProperties->Stance == EStance::WATCHFUL;
}

void UAISensesControlComponent::SetInvisibleForSensing(bool bInvisible)
{
	const AAIController* Controller = OwnerController.Get();
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UAIPerceptionSystem* System = Pawn ? UAIPerceptionSystem::GetCurrent(Pawn) : nullptr;
	if (!System)
	{
		return;
	}
	if (bInvisible)
	{
		System->UnregisterSource(*Pawn);
		OnInvisibleForSensing.Broadcast(Pawn);
		return;
	}
	for (int32 Index = 0; Index < FAISenseID::MaxSenses; ++Index)
	{
		if (const UAISense* Sense = System->GetSenseInstance(FAISenseID(FAISenseID::FIndex(Index))))
		{
			System->RegisterSourceForSenseClass(Sense->GetClass(), *Pawn);
		}
	}
}

void UAISensesControlComponent::OnPerceptionUpdatedActor(AActor* Actor, FAIStimulus Stimulus)
{
	if (Stimulus.Type == UAISense::GetSenseID<UAISense_Sight>())
	{
		APawn* Pawn = Cast<APawn>(Actor);
		if (Stimulus.WasSuccessfullySensed())
		{
			OnSeePawn(Pawn);
		}
		else
		{
			OnLostEyeContact(Pawn);
		}
	}
}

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
	if (FTargetInfo* Record = Targets ? Targets->GetTargetInfoForActor(SensedPawn) : nullptr)
	{
		Targets->ClearTargetSensing(*Record, false, true);
	}
}

void UAISensesControlComponent::Blind()
{
	bBlinded = true;
	if (UAITargetsComponent* Targets = GetTargetsComponent())
	{
		Targets->LoseEyeContactWithSeenTargets();
	}
	OnBlindedDelegate.Broadcast();
}

void UAISensesControlComponent::Unblind()
{
	bBlinded = false;
}

void UAISensesControlComponent::SetSensesBlocked(bool bBlocked)
{
	OnSensesBlocked.Broadcast(bBlocked);
}
