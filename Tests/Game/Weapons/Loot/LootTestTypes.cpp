/*
 * Sets up the game mode, weapon, actors and listener that the loot tests work with. The game mode
 * brings in the player's pawn and controller and the game state that answers from Amounts(). The
 * actors differ in what surrounds their loot component: crate and body add a sphere with the same
 * overlap tag, while the carcass has only a bare root.
 */
#include "LootTestTypes.h"

#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "LootTestSupport.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Loot/LootInteractiveComponent.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/PlayerLootDetectionComponent.h"
#include "Weapons/Loot/SmallAILootComponent.h"

namespace
{
// Call it only from an actor's constructor, since CreateDefaultSubobject works nowhere else. The
// sphere answers queries and overlaps but blocks nothing.
USphereComponent* MakeQuerySphere(AActor* Owner, const TCHAR* Name, float Radius)
{
	USphereComponent* Sphere = Owner->CreateDefaultSubobject<USphereComponent>(Name);
	Sphere->SetSphereRadius(Radius);
	Sphere->SetCollisionObjectType(ECC_WorldDynamic);
	Sphere->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Sphere->SetCollisionResponseToAllChannels(ECR_Overlap);
	return Sphere;
}
} // namespace

ALootTestGameMode::ALootTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

void ALootTestGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	// Set after Super, so it replaces whatever the constructors or the parent's version of this
	// method chose.
	PlayerControllerClass = AMyPlayerController::StaticClass();
	// The class default object is built while classes are still being set up, so the derived game
	// state class is made only for a real game mode instance.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		GameStateClass = LootTestSupport::LootTableGameStateClass();
	}
}

ALootTestRifle::ALootTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoItem = ALootTestAmmo::StaticClass();
	FPPWeaponConfig.AmmoPerClip = 30;
	// Starts with a full clip, 30 of 30.
	CurrentAmmoInClip = 30;
}

ALootTestCrate::ALootTestCrate(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Overlap = MakeQuerySphere(this, TEXT("Overlap"), 50.f);
	Overlap->ComponentTags.Add(TEXT("LootInteractiveOverlap"));
	// Unreal raises overlap events only when both components generate them.
	Overlap->SetGenerateOverlapEvents(true);
	SetRootComponent(Overlap);
	Hum = CreateDefaultSubobject<UAudioComponent>(TEXT("Hum"));
	Hum->SetupAttachment(Overlap);
	Hum->bAutoActivate = true;
	Loot = CreateDefaultSubobject<ULootInteractiveComponent>(TEXT("Loot"));
}

ALootTestBody::ALootTestBody(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	Overlap = MakeQuerySphere(this, TEXT("Overlap"), 60.f);
	Overlap->ComponentTags.Add(TEXT("LootInteractiveOverlap"));
	// Attached to the mesh instead of being the root, so the sphere follows the mesh when it
	// moves.
	Overlap->SetupAttachment(GetMesh());
	Loot = CreateDefaultSubobject<ULootInteractiveComponent>(TEXT("Loot"));
	// With no controller class, no AI controller is spawned to possess the body.
	AIControllerClass = nullptr;
}

ALootTestCarcass::ALootTestCarcass(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	Loot = CreateDefaultSubobject<ULootInteractiveComponent>(TEXT("Loot"));
}

ALootTestMarked::ALootTestMarked(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = MakeQuerySphere(this, TEXT("Body"), 20.f);
	SetRootComponent(Body);
	Marker = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("Marker"));
	Marker->SetupAttachment(Body);
	Marker->Type = EMapPOIType::VE_Loot;
	Marker->bAutoActivate = true;
}

void ULootTestListener::OnItemLooted(ALootItem* Item, int32 Amount)
{
	// Three of ALootTestAmmo are kept as "LootTestAmmo:3", and a null item as "null:3". Text stays
	// readable after the item itself is destroyed.
	Taken.Add(FString::Printf(TEXT("%s:%d"), Item ? *Item->GetClass()->GetName() : TEXT("null"), Amount));
}

ALootTestRat::ALootTestRat(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = MakeQuerySphere(this, TEXT("Body"), 10.f);
	SetRootComponent(Body);
	SmallLoot = CreateDefaultSubobject<USmallAILootComponent>(TEXT("SmallLoot"));
}

ALootTestSeeker::ALootTestSeeker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The plain scene root gives the actor a place in the world without adding any collision of
	// its own.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	Detection = CreateDefaultSubobject<UPlayerLootDetectionComponent>(TEXT("Detection"));
}
