#include "AI/AIBackupComponent.h"

#include "GameFramework/Actor.h"

UAIBackupComponent::UAIBackupComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAIBackupComponent::RequestBackup()
{
	OnBackupRequested.Broadcast(GetOwner());
}
