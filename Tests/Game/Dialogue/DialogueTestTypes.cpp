/*
 * Builds the actors, staged scene and story scripts that the dialogue tests run against. The game
 * mode hands the player a test character, and the test NPC extends that same character with a name
 * and a colour. Components are made in the constructors, while the speakers' meshes and anim
 * classes wait for PostInitializeComponents. The scripts report their runs through one counter
 * shared by the whole process.
 */
#include "DialogueTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Core/Framework/MyGameState.h"
#include "CineCamera/CineCameraComponent.h"
#include "Dialogue/DialogueCameraComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Enemies/HeadAnimInstance.h"
#include "LevelFlow/GameplayComponent.h"
#include "TestAnimationAssets.h"

ADialogueTestGameMode::ADialogueTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ADialogueTestCharacter::StaticClass();
}

ADialogueTestCharacter::ADialogueTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Head = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("HeadMesh"));
	Head->ComponentTags.Add(TEXT("Head"));
	Head->SetupAttachment(GetMesh());
	LookAt = CreateDefaultSubobject<UDialogueLookAtComponent>(TEXT("DialogueLookAt"));
}

void ADialogueTestCharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Each mesh gets its asset before its anim class, because an anim instance needs a skeleton to
	// run on.
	GetMesh()->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	Head->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
	Head->SetAnimInstanceClass(UHeadAnimInstance::StaticClass());
}

ADialogueTestNPC::ADialogueTestNPC(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("Gameplay"));
	Gameplay->OwnerDisplayedName = FText::FromString(TEXT("Ilse"));
	Interaction = CreateDefaultSubobject<UDialogueInteractiveComponent>(TEXT("DialogueInteraction"));
	Interaction->SpeakerColorOverride = FColor(255, 0, 0, 255);
	// Handed to the look-at at begin-play; the look-at suite's distances are set for it.
	Interaction->HeadFollowingRadius = 500.0f;
}

UDialogueTestScripts::UDialogueTestScripts()
{
	// Each lambda is stored under the key made from its script text, so renaming one here means
	// changing the text the tests use.
	Conditions.Add(GetScriptKey(TEXT("Open")), [] { return true; });
	Conditions.Add(GetScriptKey(TEXT("Shut")), [] { return false; });
	Instructions.Add(GetScriptKey(TEXT("Tally")), [] { ++Tally(); });
}

int32& UDialogueTestScripts::Tally()
{
	// Static, so the count carries over from test to test; reset it through the returned reference
	// or compare with an earlier reading.
	static int32 Count = 0;
	return Count;
}

ADialogueTestScene::ADialogueTestScene(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerMesh->ComponentTags.Add(TEXT("player"));
	PlayerMesh->SetRelativeLocation(FVector(-200.0, 0.0, 0.0));
	NpcMark = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("NpcMark"));
	NpcMark->ComponentTags.Add(TEXT("npc1"));
	NpcMark->SetupAttachment(MainNPCMesh);
	NpcMark->SetRelativeLocation(FVector(300.0, 100.0, 0.0));
	NpcMark->SetRelativeRotation(FRotator(0.0, 30.0, 0.0));

	UDialogueCameraComponent* PlayerCam = CreateDefaultSubobject<UDialogueCameraComponent>(TEXT("PlayerCam"));
	PlayerCam->ComponentTags = {TEXT("Shot"), TEXT("player")};
	PlayerCam->SetupAttachment(PlayerMesh);
	PlayerCam->SetRelativeLocation(FVector(0.0, 150.0, 160.0));
	for (const TCHAR* Name : {TEXT("NpcCamA"), TEXT("NpcCamB")})
	{
		UCineCameraComponent* Camera = CreateDefaultSubobject<UCineCameraComponent>(Name);
		// FName compares without case, so NPC1 equals the npc1 tag on NpcMark. Both cameras stand
		// at the same place, and only their names differ.
		Camera->ComponentTags.Add(TEXT("NPC1"));
		Camera->SetupAttachment(MainNPCMesh);
		Camera->SetRelativeLocation(FVector(150.0, -100.0, 160.0));
	}
	SavedCameraID.Add(TEXT("PlayerCam"), 4);
}
