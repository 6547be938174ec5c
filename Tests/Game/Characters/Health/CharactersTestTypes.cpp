/*
 * Assembles the actors that the character-component tests spawn, and stores the reports of the
 * colliders component. Each constructor creates its parts as default subobjects and sets their
 * collision and start-up options, so these are in place before play begins. Tests then add sizes,
 * positions and listeners. The listener's method is the one piece that runs later, when the
 * delegate it is bound to fires.
 */
#include "CharactersTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/DamageChainingComponent.h"
#include "Characters/Components/Health/DamagingCollidersComponent.h"
#include "Characters/Components/Health/FallingDamageComponent.h"
#include "Characters/Components/Health/FallingKillComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

// The size is left to the test. A floor centred at Z -50 with a half height of 50 has its top at
// 0.
ACharactersTestBlock::ACharactersTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}

ACollidersTestCharacter::ACollidersTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	auto MakeBox = [this](const TCHAR* Name, const FVector& Offset)
	{
		UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(Name);
		Box->SetupAttachment(GetCapsuleComponent());
		// Extents are half sizes: centred 80 ahead, a box covers X from 30 to 130.
		Box->InitBoxExtent(FVector(50.0, 30.0, 40.0));
		Box->SetRelativeLocation(Offset);
		Box->SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
		// On, so that the component's start-up setting is what switches them off.
		Box->SetGenerateOverlapEvents(true);
		return Box;
	};
	// At Y 20 and -20 with a half width of 30, the two overlap from -10 to 10, so a target on the
	// centre line touches both.
	WhirlLeft = MakeBox(TEXT("WhirlLeft"), FVector(80.0, 20.0, 0.0));
	WhirlRight = MakeBox(TEXT("WhirlRight"), FVector(80.0, -20.0, 0.0));
	PunchBox = MakeBox(TEXT("PunchBox"), FVector(80.0, 0.0, 0.0));
	// Fills the same space as PunchBox but is missing from CollidersNames, so a report through it
	// would be a mistake.
	Spare = MakeBox(TEXT("Spare"), FVector(80.0, 0.0, 0.0));
	Colliders = CreateDefaultSubobject<UDamagingCollidersComponent>(TEXT("DamagingColliders"));
	// Names typed in another case still find their shapes.
	Colliders->CollidersNames.Add(TEXT("whirlleft"), ECollidersActions::Whirlwind);
	Colliders->CollidersNames.Add(TEXT("WHIRLRIGHT"), ECollidersActions::Whirlwind);
	Colliders->CollidersNames.Add(TEXT("PunchBox"), ECollidersActions::Punch);
	// Matches none of the boxes: four names give three colliders.
	Colliders->CollidersNames.Add(TEXT("NoSuchShape"), ECollidersActions::Charge);
}

void UCollidersTestListener::OnOverlapFinished(AActor* OverlappedActor, UPrimitiveComponent* OverlappedComponent, UPrimitiveComponent* OverlappingComponent, ECollidersActions ColliderAction)
{
	// Filled by position, so the argument order must match the fields of FReport. The pointers do
	// not keep their objects alive.
	Reports.Add({OverlappedActor, OverlappedComponent, OverlappingComponent, ColliderAction});
}

AFallingTestCharacter::AFallingTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Character movement otherwise skips its physics without a controller, and the character would
	// not fall.
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	FallingDamage = CreateDefaultSubobject<UFallingDamageComponent>(TEXT("FallingDamage"));
}

AKillVolumeTestActor::AKillVolumeTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Volume"));
	Box->SetCollisionProfileName(FName(TEXT("Trigger")));
	Box->SetGenerateOverlapEvents(true);
	SetRootComponent(Box);
	Kill = CreateDefaultSubobject<UFallingKillComponent>(TEXT("FallingKill"));
	// Starts the component active, so a test need not activate it.
	Kill->bAutoActivate = true;
}

AChainingTestCharacter::AChainingTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The class that possesses the character when it is spawned; the chaining tests cast its
	// controller to this type.
	AIControllerClass = ABaseAIController::StaticClass();
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	Chaining = CreateDefaultSubobject<UDamageChainingComponent>(TEXT("DamageChaining"));
}
