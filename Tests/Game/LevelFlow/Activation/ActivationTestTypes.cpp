/*
 * Builds a character whose components differ in collision, visibility and activation, so that a
 * switch has something of each kind to change and put back, and a listener that turns events into
 * text. The listener's handlers append to one array in the order they are called, so a test can
 * compare sequences that mix events of several components.
 */
#include "ActivationTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"

namespace
{
FString ListenerName(const UObject* Object)
{
	// A null object becomes "none", so such an event still leaves an entry.
	return Object ? Object->GetName() : FString(TEXT("none"));
}
}

AActivationTestCharacter::AActivationTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	CustomBox = CreateDefaultSubobject<UBoxComponent>(TEXT("CustomBox"));
	CustomBox->SetupAttachment(GetCapsuleComponent());
	CustomBox->SetCollisionProfileName(TEXT("Custom"));
	// Set by hand, so the profile name alone cannot bring this value back.
	CustomBox->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	NamedBox = CreateDefaultSubobject<UBoxComponent>(TEXT("NamedBox"));
	NamedBox->SetupAttachment(GetCapsuleComponent());
	NamedBox->SetCollisionProfileName(TEXT("OverlapAll"));
	NamedBox->SetGenerateOverlapEvents(true);
	Dormant = CreateDefaultSubobject<USceneComponent>(TEXT("Dormant"));
	Dormant->SetupAttachment(GetCapsuleComponent());
	// Gives the restore a component that must stay off: waking everything without looking at its
	// earlier state would show here.
	Dormant->bAutoActivate = false;
	Dormant->SetVisibility(false);
	GetMesh()->SetAnimInstanceClass(UActivationTestAnim::StaticClass());
	Activation = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivationComponent"));
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("GameplayComponent"));
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	MapIcon = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("CharacterOnMap"));
	MapIcon->SetupAttachment(GetCapsuleComponent());
}

void UActivationTestListener::OnActivated(AActor* Actor)
{
	Heard.Add(TEXT("activated ") + ListenerName(Actor));
	if (WhenActivated)
	{
		WhenActivated(Actor);
	}
}

void UActivationTestListener::OnDeactivated(AActor* Actor)
{
	Heard.Add(TEXT("deactivated ") + ListenerName(Actor));
}

void UActivationTestListener::OnSpawned(APawn* Pawn)
{
	Heard.Add(TEXT("spawned ") + ListenerName(Pawn));
}

void UActivationTestListener::OnDespawned(APawn* Pawn)
{
	Heard.Add(TEXT("despawned ") + ListenerName(Pawn));
}

void UActivationTestListener::OnDeactivate(APawn* Pawn, EDeactivationReason Reason)
{
	Heard.Add(FString::Printf(TEXT("deactivate %s %d"), *ListenerName(Pawn), int32(Reason)));
	// Sampled during the event, because the icon can be off by the time the test looks. It is
	// false when no icon is watched.
	bIconOnAtDeactivate = WatchedIcon && WatchedIcon->bIconActive;
}
