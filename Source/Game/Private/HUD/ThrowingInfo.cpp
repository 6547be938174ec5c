/*
 * Binds to the pawn's thrower component and to the input-device delegate on construct, and unbinds
 * from both on destruct. State changes from the thrower then show or collapse the whole panel,
 * while device changes only ask the two rich texts to refresh. The component is held weakly, so
 * each use checks that it still exists.
 */
#include "HUD/ThrowingInfo.h"

#include "Components/RetainerBox.h"
#include "Components/TextBlock.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Pawn.h"
#include "HUD/Texts/LetteredText.h"
#include "HUD/Texts/MyRichtTextUserWidget.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"

namespace ThrowingInfoPrivate
{
void SetInfoText(ULetteredText* Info, const FText& Text)
{
	if (UTextBlock* Block = Info ? Info->GetTextBlock() : nullptr)
	{
		// Written straight to the text block, so no letter reveal runs and the upper-case setting
		// is not applied.
		Block->SetText(Text);
	}
}
} // namespace ThrowingInfoPrivate

UThrowingInfo::UThrowingInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UThrowingInfo::NativeConstruct()
{
	Super::NativeConstruct();

	if (UFPPThrowerComponent* Component = GetComponentByNameOrClass<UFPPThrowerComponent>(GetOwningPlayerPawn()))
	{
		// AddUnique keeps a second construct from binding the same handler twice.
		Component->OnThrowingStateChanged.AddUniqueDynamic(this, &UThrowingInfo::OnThrowingStateChanged);
		Thrower = Component;
	}
	ThrowingInfoPrivate::SetInfoText(ThrowInfo, ThrowInputInformation);
	ThrowingInfoPrivate::SetInfoText(ReleaseInfo, ReleaseInputInformation);
	UGlobalFunctionLibrary::GetOnUsingControllerChange().AddUniqueDynamic(this, &UThrowingInfo::OnControllerChange);
}

void UThrowingInfo::NativeDestruct()
{
	if (UFPPThrowerComponent* Component = Thrower.Get())
	{
		Component->OnThrowingStateChanged.RemoveDynamic(this, &UThrowingInfo::OnThrowingStateChanged);
	}
	UGlobalFunctionLibrary::GetOnUsingControllerChange().RemoveDynamic(this, &UThrowingInfo::OnControllerChange);
	Super::NativeDestruct();
}

void UThrowingInfo::OnThrowingStateChanged(EThrowingState CurrentState)
{
	switch (CurrentState)
	{
	case EThrowingState::HOLDING:
	{
		SetVisibility(ESlateVisibility::Visible);
		const UFPPThrowerComponent* Component = Thrower.Get();
		if (ReleasingRetainerBox)
		{
			// The block flag is read only when HOLDING is announced; if the thrower is gone, the
			// prompt is shown.
			ReleasingRetainerBox->SetVisibility(Component && Component->bReleaseBlocked ? ESlateVisibility::Collapsed : ESlateVisibility::Visible);
		}
		break;
	}
	case EThrowingState::THROWING:
	case EThrowingState::RELEASING:
		SetVisibility(ESlateVisibility::Collapsed);
		break;
	default:
		break;
	}
}

void UThrowingInfo::OnControllerChange(bool /*bUsingController*/)
{
	for (UMyRichtTextUserWidget* Text : {WB_RichText_Throw.Get(), WB_RichText_Release.Get()})
	{
		if (Text)
		{
			Text->OnRefreshText();
		}
	}
}
