/*
 * Shows nothing on screen: both message calls become log lines stamped with world time, and the
 * message name, parent and hide flag are ignored.
 */
#include "Dev/DevQuickInfo.h"

#include "Engine/Texture2D.h"
#include "Engine/World.h"

DEFINE_LOG_CATEGORY(LogDevQuickInfo);

void UDevQuickInfo::ShowMessage_Implementation(FName /*Message*/, const FText& LocalizedMessage, UWidget* /*Parent*/, bool /*bAutomaticallyHide*/)
{
	const UWorld* World = GetWorld();
	// Without a world the time is written as 0.00, so the text still gets logged.
	UE_LOG(LogDevQuickInfo, Display, TEXT("Message \"%s\" at %.2f s"), *LocalizedMessage.ToString(), World ? World->GetTimeSeconds() : 0.0);
}

void UDevQuickInfo::ShowMessageAndTexture_Implementation(FName /*Message*/, const FText& LocalizedMessage, UTexture2D* Texture, UWidget* /*Parent*/,
	bool /*bAutomaticallyHide*/)
{
	const UWorld* World = GetWorld();
	UE_LOG(LogDevQuickInfo, Display, TEXT("Message \"%s\" (%s) at %.2f s"), *LocalizedMessage.ToString(), Texture ? *Texture->GetName() : TEXT("no image"),
		World ? World->GetTimeSeconds() : 0.0);
}
