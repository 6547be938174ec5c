#include "HUD/UIManager.h"

#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/DataTable.h"
#include "HUD/ApprovalInfo.h"
#include "HUD/HUDWidget.h"
#include "HUD/UIPrompts.h"

AUIManager::AUIManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AUIManager::OnApprovalRatingPointsAdded(const FString& /*CharacterName*/, int32 /*Points*/)
{
}

void AUIManager::ShowPromptUIText(const FString& PromptName)
{
	const FUIPrompts* Row = FindPromptRow(PromptName);
	if (!Row || Row->UIPromptText.IsEmpty())
	{
		return;
	}
	const UHUDWidget* HUD = UGlobalFunctionLibrary::GetHUD(this);
	if (UApprovalInfo* Notices = HUD ? HUD->WB_ApprovalInfo.Get() : nullptr)
	{
		Notices->AddInfo(Row->UIPromptText);
	}
}

const FUIPrompts* AUIManager::FindPromptRow(const FString& PromptName) const
{
	if (PromptName.IsEmpty())
	{
		return nullptr;
	}
	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTableStore* Store = State ? State->DataTableStore.Get() : nullptr;
	const UDataTable* Prompts = Store ? Store->UIPromptsDataTable.Get() : nullptr;
	if (!Prompts)
	{
		return nullptr;
	}
	TArray<FUIPrompts*> Rows;
	Prompts->GetAllRows(TEXT("UIManager::ShowPromptUIText"), Rows);
	FUIPrompts* const* Row = Rows.FindByPredicate([&PromptName](const FUIPrompts* Candidate)
	{
		return Candidate && Candidate->InstructionCommandText.Equals(PromptName, ESearchCase::CaseSensitive);
	});
	return Row ? *Row : nullptr;
}
