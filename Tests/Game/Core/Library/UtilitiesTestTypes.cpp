/*
 * Builds the fixture actors and components that the utility tests spawn, switch and draw.
 * Constructors create the default subobjects and pick a root, so a spawned actor is ready at once.
 * The tick-order actor swaps in a recording mesh, whose log tells a test in which order actor and
 * mesh were switched.
 */
#include "UtilitiesTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/WidgetComponent.h"
#include "Core/Framework/MyGameState.h"

UUtilityPropertyHolder::UUtilityPropertyHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bBitA(false)
	, bBitB(true)
{
}

AUtilityWidgetActor::AUtilityWidgetActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Widget = CreateDefaultSubobject<UWidgetComponent>(TEXT("Widget"));
	SetRootComponent(Widget);
}

AUtilityOnTopPawn::AUtilityOnTopPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Body"));
	SetRootComponent(Body);
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(Body);
	Camera->FieldOfView = 75.f;
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("Weapons"));
}

void UUtilityTickOrderMesh::SetComponentTickEnabled(bool bEnabled)
{
	const AActor* Owner = GetOwner();
	// Logged before Super switches anything, so the entry shows the actor as it was when the call
	// arrived. A mesh without an owner logs false.
	ActorTickingWhenSwitched.Add(Owner && Owner->IsActorTickEnabled());
	Super::SetComponentTickEnabled(bEnabled);
}

// The base class creates its mesh under the name SkeletalMeshComponent0, so the class swap has to
// reach it through the initializer, before Super runs.
AUtilityTickOrderActor::AUtilityTickOrderActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UUtilityTickOrderMesh>(TEXT("SkeletalMeshComponent0")))
{
	PrimaryActorTick.bCanEverTick = true;
}

AUtilitiesTestGameMode::AUtilitiesTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
}


AUtilityDetectiveClue::AUtilityDetectiveClue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	SetRootComponent(Mesh);
}

void AUtilityDetectiveClue::GetOutlineData_Implementation(TArray<FDetectiveModeMeshData>& Data, bool /*bIgnoreAllConditions*/)
{
	FDetectiveModeMeshData Entry;
	Entry.Mesh = Mesh;
	Entry.bUseCustomDepth = true;
	Data.Add(Entry);
}
