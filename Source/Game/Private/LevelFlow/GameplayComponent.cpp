/*
 * Ties an actor's activation, health and map icon into one life of spawn, despawn and death. Spawn
 * and despawn requests go down to the activation component; its delegates come back through
 * OnActivatedOwner and OnDeactivatedOwner, which announce them again for pawns, and the map icon
 * follows those announcements. Death is bound in InitializeComponent but the activation component
 * only in BeginPlay, so spawn requests made before that do nothing. The sight queries find their
 * components through separate caches instead of the BeginPlay pointer.
 */
#include "LevelFlow/GameplayComponent.h"

#include "Characters/AICharacter.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/FloatingPawn.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "HUD/HUDWidget.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"

namespace
{
// A pawn's map icon: an AI character's own, a flying machine's first.
UObjectOnMapComponent* MapIconOf(const APawn* Pawn)
{
	// Any other kind of pawn yields null even when it carries an icon component, so spawning and
	// despawning leave that icon alone.
	if (const AAICharacter* Character = Cast<AAICharacter>(Pawn))
	{
		return Character->CharacterOnMapComponent;
	}
	if (const AFloatingPawn* Floating = Cast<AFloatingPawn>(Pawn))
	{
		return Floating->FindComponentByClass<UObjectOnMapComponent>();
	}
	return nullptr;
}
}

UGameplayComponent::UGameplayComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine calls InitializeComponent only with this flag set; without it the death and map
	// icon handlers would never be bound.
	bWantsInitializeComponent = true;
}

void UGameplayComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	if (UHealthComponent* Health = Owner->FindComponentByClass<UHealthComponent>())
	{
		// AddUnique keeps a repeated initialisation from binding the handler twice, which would
		// announce one death twice.
		Health->OnDeath.AddUniqueDynamic(this, &UGameplayComponent::OnDeath);
	}
	if (UObjectOnMapComponent* MapIcon = Owner->FindComponentByClass<UObjectOnMapComponent>())
	{
		MapIcon->Description = OwnerDisplayedName;
	}
	OnSpawnedOwner.AddUniqueDynamic(this, &UGameplayComponent::OnSpawnMapComponentActivation);
	OnDespawnedOwner.AddUniqueDynamic(this, &UGameplayComponent::OnDespawnMapComponentDeactivation);
}

void UGameplayComponent::BeginPlay()
{
	Super::BeginPlay();
	const AActor* Owner = GetOwner();
	ActivationComponent = Owner ? Owner->FindComponentByClass<UGameplayActivationComponent>() : nullptr;
	if (ActivationComponent)
	{
		ActivationComponent->OnActivatedOwner.AddUniqueDynamic(this, &UGameplayComponent::OnActivatedOwner);
		ActivationComponent->OnDeactivatedOwner.AddUniqueDynamic(this, &UGameplayComponent::OnDeactivatedOwner);
	}
}

void UGameplayComponent::BroadcastOnDeactivate(APawn* Pawn, EDeactivationReason DeactivationReason)
{
	OnDeactivate.Broadcast(Pawn, DeactivationReason);
}

void UGameplayComponent::SpawnOwner(bool bInstant)
{
	if (ActivationComponent)
	{
		ActivationComponent->ActivateOwnerWithReason(EActivationReason::Manual, bInstant);
	}
}

void UGameplayComponent::DespawnOwner()
{
	if (ActivationComponent)
	{
		ActivationComponent->DeactivateOwner(true);
	}
}

void UGameplayComponent::RequestDespawnOwner()
{
	DespawnOwner();
}

bool UGameplayComponent::IsSpawned() const
{
	// PendingInitialDeactivation already counts as not spawned, since IsOwnerActive accepts
	// Activated alone.
	return !ActivationComponent || ActivationComponent->IsOwnerActive();
}

void UGameplayComponent::OnActivatedOwner(AActor* Actor)
{
	if (APawn* Pawn = Cast<APawn>(Actor))
	{
		OnSpawnedOwner.Broadcast(Pawn);
	}
}

void UGameplayComponent::OnDeactivatedOwner(AActor* Actor)
{
	if (APawn* Pawn = Cast<APawn>(Actor))
	{
		OnDespawnedOwner.Broadcast(Pawn);
	}
}

void UGameplayComponent::OnSpawnMapComponentActivation(APawn* Pawn)
{
	UObjectOnMapComponent* MapIcon = MapIconOf(Pawn);
	// An icon not meant to start active stays off at spawn; the despawn handler has no such test
	// and deactivates whichever icon it finds.
	if (MapIcon && MapIcon->bActivateOnStart)
	{
		MapIcon->ActivateIcon();
	}
}

void UGameplayComponent::OnDespawnMapComponentDeactivation(APawn* Pawn)
{
	if (UObjectOnMapComponent* MapIcon = MapIconOf(Pawn))
	{
		MapIcon->DeactivateIcon();
	}
}

void UGameplayComponent::OnDeath(APawn* Pawn)
{
	// Handlers run inside this call, so listeners hear of the death while the icon and the
	// avoidance groups are still untouched.
	BroadcastOnDeactivate(Pawn, EDeactivationReason::CharacterDeath);
	AActor* Owner = GetOwner();
	UObjectOnMapComponent* MapIcon = Owner ? Owner->FindComponentByClass<UObjectOnMapComponent>() : nullptr;
	if (!MapIcon)
	{
		return;
	}
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetHUD(this))
	{
		HUD->RemoveMapObject(MapIcon);
	}
	MapIcon->OnDeath();
	if (UCharacterMovementComponent* Movement = Owner->FindComponentByClass<UCharacterMovementComponent>())
	{
		// An empty mask takes the body out of every avoidance group, so moving characters stop
		// steering around it.
		Movement->SetAvoidanceGroupMask(FNavAvoidanceMask());
	}
}

UObjectOnMapComponent* UGameplayComponent::GetCharacterOnMapComponent() const
{
	const AActor* Owner = GetOwner();
	return Owner != nullptr ? Owner->FindComponentByClass<UObjectOnMapComponent>() : nullptr;
}

bool UGameplayComponent::ComputeVisibleForAI() const
{
	const AActor* Owner = GetOwner();
	if (!bVisibleForAI || !Owner)
	{
		return false;
	}
	const UGameplayActivationComponent* Activation = ActivationCache.Get(Owner, [](const AActor& Carrier)
	{
		return Carrier.FindComponentByClass<UGameplayActivationComponent>();
	});
	// A missing component never hides the owner: without activation it counts as switched on, and
	// without health as alive.
	if (Activation && !Activation->IsOwnerActive())
	{
		return false;
	}
	const UHealthComponent* Health = HealthCache.Get(Owner, [](const AActor& Carrier)
	{
		return Carrier.FindComponentByClass<UHealthComponent>();
	});
	return !Health || Health->IsAlive();
}

bool UGameplayComponent::CanBeSeenFrom(const FVector& /*ObserverLocation*/, FVector& /*OutSeenLocation*/, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
	const AActor* IgnoreActor) const
{
	bool bSeen = false;
	if (ComputeVisibleForAI())
	{
		const APawn* Observer = Cast<APawn>(IgnoreActor);
		const AController* ObserverController = Observer ? Observer->GetController() : nullptr;
		if (ObserverController)
		{
			// The zero view point makes the controller look from its own eyes, which is why
			// ObserverLocation goes unused.
			bSeen = ObserverController->LineOfSightTo(GetOwner(), FVector(ForceInit), true);
			++NumberOfLoSChecksPerformed;
		}
	}
	// Also reached when IgnoreActor is no pawn or has no controller: unseen, strength 0, no check
	// counted. When seen, the caller's strength stays as passed in.
	if (!bSeen)
	{
		OutSightStrength = 0.0f;
	}
	return bSeen;
}

void UGameplayComponent::BroadcastForceDestroyed()
{
	OnForceDestroyed.Broadcast(Cast<APawn>(GetOwner()));
	// Cleared after the broadcast, so handlers still read the old value.
	bVisibleForAI = false;
}
