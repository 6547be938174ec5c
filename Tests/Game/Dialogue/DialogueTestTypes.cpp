#include "DialogueTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Core/Framework/MyGameState.h"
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
}

UDialogueTestScripts::UDialogueTestScripts()
{
	Conditions.Add(GetScriptKey(TEXT("Open")), [] { return true; });
	Conditions.Add(GetScriptKey(TEXT("Shut")), [] { return false; });
	Instructions.Add(GetScriptKey(TEXT("Tally")), [] { ++Tally(); });
}

int32& UDialogueTestScripts::Tally()
{
	static int32 Count = 0;
	return Count;
}
