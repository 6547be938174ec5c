#include "HUD/UIManager.h"

AUIManager::AUIManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}


void AUIManager::OnApprovalRatingPointsAdded(const FString& /*CharacterName*/, int32 /*Points*/)
{
}
