#include "HUD/UIFunctionLibrary.h"

#include "Components/Image.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "HUD/Base3DScreenIcon.h"
#include "HUD/QuickInfo.h"
#include "HUD/UIManager.h"

namespace UIFunctionLibraryPrivate
{
UQuickInfo* CreateQuickInfo(const UObject* WorldContextObject, UClass* Class)
{
	if (!Class || !Class->IsChildOf(UQuickInfo::StaticClass()))
	{
		return nullptr;
	}
	UWorld* World = GEngine && WorldContextObject ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull) : nullptr;
	return World ? CreateWidget<UQuickInfo>(World, Class) : nullptr;
}
} // namespace UIFunctionLibraryPrivate

AUIManager* UUIFunctionLibrary::GetUIManager(const UObject* WorldContextObject)
{
	// Quietly: story scripts ask from places without a game (the dialogue editor's own mode).
	const UWorld* World = GEngine && WorldContextObject ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull) : nullptr;
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	return GameMode ? GameMode->GetUIManager() : nullptr;
}

void UUIFunctionLibrary::ChangeIconVisibility(UBase3DScreenIcon* IconWidget, ESlateVisibility SlateVisibility, UTexture2D* TextureToApply)
{
	if (!IconWidget)
	{
		return;
	}
	if (UImage* Image = IconWidget->GetIcon())
	{
		Image->SetBrushFromTexture(TextureToApply, false);
	}
	IconWidget->SetVisibility(SlateVisibility);
}

UQuickInfo* UUIFunctionLibrary::ShowMessageOnScreen(const UObject* WorldContextObject, TSubclassOf<UUserWidget> Widget, FName /*Message*/,
	FText LocalizedMessage, bool bAutomaticallyHide)
{
	UQuickInfo* Info = UIFunctionLibraryPrivate::CreateQuickInfo(WorldContextObject, Widget.Get());
	if (Info)
	{
		Info->ShowMessage(NAME_None, LocalizedMessage, nullptr, bAutomaticallyHide);
	}
	return Info;
}

UQuickInfo* UUIFunctionLibrary::ShowQuickInfoMessageAndTextureOnScreen(const UObject* WorldContextObject, TSubclassOf<UUserWidget> Widget,
	FName /*Message*/, UTexture2D* Texture, FText LocalizedMessage, bool bAutomaticallyHide)
{
	UQuickInfo* Info = UIFunctionLibraryPrivate::CreateQuickInfo(WorldContextObject, Widget.Get());
	if (Info)
	{
		Info->ShowMessageAndTexture(NAME_None, LocalizedMessage, Texture, nullptr, bAutomaticallyHide);
	}
	return Info;
}
