/*
 * Builds the takedown suite's actors and its ability in constructors, linked to each other mostly
 * by name. The place names its own trigger box as the sequence's area and points at a fixture
 * sequence, while the ability carries the binding tags, camera tags and bone name that go with it.
 * The helmet's component tag is what marks it for detaching. Renaming one of these strings means
 * changing its partner too, since a mismatch compiles without complaint.
 */
#include "TakedownTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"
#include "LevelFlow/Cutscenes/DynamicLevelSequenceComponent.h"
#include "Player/Context/PlayerContextPreset.h"
#include "Player/GameNativeTags.h"

ATakedownTestGameMode::ATakedownTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = ATakedownTestPlayer::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

ATakedownTestPlayer::ATakedownTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The thrower is added here in code, so tests can write its state and held receiver directly.
	Thrower = CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrower"));
}

ATakedownTestEnemy::ATakedownTestEnemy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HealthComponent = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	WeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	Receiver = CreateDefaultSubobject<UAIThrowingMechanicReceiverComponent>(TEXT("Receiver"));
	Helmet = CreateDefaultSubobject<UBoxComponent>(TEXT("Helmet"));
	Helmet->SetupAttachment(GetRootComponent());
	// Sits 80 above the root, at head height, and moves with the enemy until it is detached.
	Helmet->SetRelativeLocation(FVector(0.0, 0.0, 80.0));
	// Without collision the attached helmet cannot get in the way of the enemy's movement or of
	// traces.
	Helmet->SetCollisionProfileName(FName(TEXT("NoCollision")));
	Helmet->ComponentTags.Add(FName(TEXT("DetachOnTakedown")));
	AIControllerClass = ABaseAIController::StaticClass();
}

ATakedownTestPlace::ATakedownTestPlace(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Trigger = CreateDefaultSubobject<UBoxComponent>(TEXT("Trigger"));
	// Half sizes again: the area is 800 by 800 and 600 high, centred on the actor. Placed at x
	// 1500 it reaches from x 1100 to 1900, which the offsets in the tests rely on.
	Trigger->SetBoxExtent(FVector(400.0, 400.0, 300.0));
	Trigger->SetCollisionProfileName(FName(TEXT("Trigger")));
	// The engine tracks an overlap only if both components generate overlap events.
	Trigger->SetGenerateOverlapEvents(true);
	RootComponent = Trigger;
	Sequence = CreateDefaultSubobject<UDynamicLevelSequenceComponent>(TEXT("Sequence"));
	// Must stay equal to the name given to the box subobject above.
	Sequence->SequenceTriggerComponentName = FName(TEXT("Trigger"));
	// A soft path loads nothing here. It lies under /Test, so the fixture content has to be
	// mounted before the sequence is loaded.
	Sequence->DynamicSequence = FSoftObjectPath(TEXT("/Test/Sequences/LS_Takedown.LS_Takedown"));
	Cutscene = CreateDefaultSubobject<UCutsceneTrigger>(TEXT("Cutscene"));
	// The base preset classes count as set but apply nothing: the cutscene leaves the player's
	// context alone, so what these tests see of the player is the takedown's own doing.
	Cutscene->CutscenePlayerGameplayContext = UPlayerGameplayContextPreset::StaticClass();
	Cutscene->PostCutscenePlayerGameplayContext = UPlayerGameplayContextPreset::StaticClass();
	Cutscene->PostCutscenePlayerGameplayNoWeaponContext = UPlayerGameplayContextPreset::StaticClass();
	Cutscene->PreCutscenePlayerUIContext = UPlayerUIContextPreset::StaticClass();
	Cutscene->CutscenePlayerUIContext = UPlayerUIContextPreset::StaticClass();
	Cutscene->EndCutscenePlayerUIContext = UPlayerUIContextPreset::StaticClass();
	Cutscene->PostCutscenePlayerUIContext = UPlayerUIContextPreset::StaticClass();
	Cutscene->PostCutscenePlayerUIWithoutHUDContext = UPlayerUIContextPreset::StaticClass();
}

ATakedownTestStand::ATakedownTestStand(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	// No skeletal mesh asset is assigned, so the stand has no bones and a lookup of "Hand" finds
	// none.
	RootComponent = Mesh;
}

ATakedownTestFloor::ATakedownTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Half sizes: the floor is 100 thick, so its top lies 50 above the actor's location.
	Box->SetBoxExtent(FVector(5000.0, 5000.0, 50.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

UTakedownTestAbility::UTakedownTestAbility(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Tests activate the ability through this tag, so it has to be on the class defaults.
	AbilityTags.AddTag(TAG_Ability_Takedown_Ability);
	BindingTag_Player = FName(TEXT("Player"));
	PlayerBoneNameTarget = FName(TEXT("Hand"));
	BindingTag_Enemy = FName(TEXT("Enemy"));
	BindingTag_Destructible = FName(TEXT("Destructible"));
	// The order counts: the test compares the tags handed to the sequence as an ordered list,
	// CameraA first.
	BindingTag_Cameras = {FName(TEXT("CameraA")), FName(TEXT("CameraB"))};
}
