/*
 * Gives a character a look-at component and uses the socket named there as the point others aim
 * at.
 */
#include "Dialogue/CharacterInDialogue.h"

#include "Components/SkeletalMeshComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"

ACharacterInDialogue::ACharacterInDialogue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	DialogueLookAt = CreateDefaultSubobject<UDialogueLookAtComponent>(TEXT("DialogueLookAtComponent"));
}

FVector ACharacterInDialogue::GetTargetLocation(AActor* RequestedBy) const
{
	const USkeletalMeshComponent* MeshComponent = GetMesh();
	// Without a mesh or look-at component, the base class's target location is used instead.
	if (MeshComponent && DialogueLookAt)
	{
		return MeshComponent->GetSocketLocation(DialogueLookAt->LookAtMeSocket);
	}
	return Super::GetTargetLocation(RequestedBy);
}
