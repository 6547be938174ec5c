/*
 * Builds a flying pawn out of components and answers the engine's questions about it. The
 * constructor creates the components and hangs the scene ones under a collision capsule, which is
 * the root. Once components are initialised, a second capsule for overlaps gets its size and
 * rotation from the pawn's settings. The remaining methods hold no state of their own: team, sight
 * and close-sensing queries are passed to the AI or gameplay component, with a fallback when that
 * component is null.
 */
#include "Characters/FloatingPawn.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Components/CapsuleComponent.h"
#include "HUD/Markers/Marker3DComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "HUD/PlayerDetectionComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Weapons/Loot/LootInteractiveComponent.h"

// PlayerControlComponent and CameraComponent are not created here and stay null. The text names
// identify the subobjects in saved Blueprints, so renaming one can lose the values stored for it.
AFloatingPawn::AFloatingPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameplayActivationComponent = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivationComponent"));
	Mesh = CreateDefaultSubobject<UMySkeletalMeshComponent>(TEXT("Mesh"));
	Marker3DComponent = CreateDefaultSubobject<UMarker3DComponent>(TEXT("Marker3DComponent"));
	Marker3DComponent->SetupAttachment(Mesh);
	Marker3DComponent->bAutoActivate = false;
	PlayerDetectionComponent = CreateDefaultSubobject<UPlayerDetectionComponent>(TEXT("PlayerDetectionComponent"));
	PlayerDetectionComponent->SetupAttachment(Mesh);
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComponent"));
	// Radius equals half height, and half height includes the caps, so this capsule is a sphere.
	CapsuleComponent->InitCapsuleSize(40.f, 40.f);
	CapsuleComponent->SetCollisionProfileName(FName(TEXT("Pawn")));
	SetRootComponent(CapsuleComponent);
	Mesh->SetupAttachment(CapsuleComponent);
	MovementComponent = CreateDefaultSubobject<UMyFloatingPawnMovement>(TEXT("MovementComponent"));
	// Movement shifts the root, and everything attached follows it.
	MovementComponent->UpdatedComponent = CapsuleComponent;
	AIComponent = CreateDefaultSubobject<UAIComponent>(TEXT("AIComponent"));
	LootComponent = CreateDefaultSubobject<ULootInteractiveComponent>(TEXT("LootComponent"));
	GameplayComponent = CreateDefaultSubobject<UGameplayComponent>(TEXT("GameplayComponent"));
	CharacterOnMapComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("CharacterOnMap"));
	CharacterOnMapComponent->Type = EMapPOIType::VE_Enemy;
	CharacterOnMapComponent->bShowOnIntranetMap = true;
	CharacterOnMapComponent->bShowOnFogOfWar = true;
	CharacterOnMapComponent->bShowOnlyOnEdgeOnMinimap = false;
	CharacterOnMapComponent->Z = 1;
	SmoothMovementComponent = CreateDefaultSubobject<USmoothMovementComponent>(TEXT("SmoothMovementComponent"));
	TriggerOverlapResponse = CreateDefaultSubobject<UCapsuleComponent>(TEXT("TriggerOverlapResponse"));
	// Must come before the WorldDynamic response below, because it resets every channel and would
	// wipe that one out.
	TriggerOverlapResponse->SetCollisionResponseToAllChannels(ECR_Ignore);
	TriggerOverlapResponse->SetCollisionObjectType(ECC_Pawn);
	TriggerOverlapResponse->SetGenerateOverlapEvents(true);
	TriggerOverlapResponse->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
	TriggerOverlapResponse->SetupAttachment(CapsuleComponent);
}

void AFloatingPawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!TriggerOverlapResponse || !CapsuleComponent)
	{
		return;
	}
	const FVector Scale = CapsuleComponent->GetComponentScale();
	const float HalfHeight =
		TriggerCapsuleHalfHeight == -1.f ? CapsuleComponent->GetUnscaledCapsuleHalfHeight() * float(Scale.Z) : TriggerCapsuleHalfHeight;
	// Only exactly -1 selects the derived size. With radius 40 and scale (2, 1.5, 3) this gives 40
	// * 1.5 = 60.
	const float Radius = TriggerCapsuleRadius == -1.f ? CapsuleComponent->GetUnscaledCapsuleRadius() * float(FMath::Min(Scale.X, Scale.Y))
													   : TriggerCapsuleRadius;
	// The engine raises a half height below the radius to the radius; true refreshes overlaps at
	// once.
	TriggerOverlapResponse->SetCapsuleSize(Radius, HalfHeight, true);
	TriggerOverlapResponse->SetRelativeRotation(TriggerCapsuleRotation);
}

UPawnMovementComponent* AFloatingPawn::GetMovementComponent() const
{
	return MovementComponent;
}

FRotator AFloatingPawn::GetViewRotation() const
{
	// The controller's rotation plays no part.
	const USceneComponent* Root = GetRootComponent();
	return Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
}

FGenericTeamId AFloatingPawn::GetGenericTeamId() const
{
	return AIComponent ? FGenericTeamId(uint8(AIComponent->AIParams.TeamType)) : FGenericTeamId::NoTeam;
}

bool AFloatingPawn::CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
	const AActor* IgnoreActor, const bool* /*bWasVisible*/, int32* /*UserData*/) const
{
	if (!GameplayComponent)
	{
		// OutSeenLocation and the check counter keep the caller's values on this path.
		OutSightStrength = 0.f;
		return false;
	}
	return GameplayComponent->CanBeSeenFrom(ObserverLocation, OutSeenLocation, NumberOfLoSChecksPerformed, OutSightStrength, IgnoreActor);
}

bool AFloatingPawn::CanBeSensedAsClose(const FVector& /*ListenerLocation*/) const
{
	// Distance is not tested here, since the listener's location is ignored.
	return GameplayComponent && GameplayComponent->ComputeVisibleForAI();
}
