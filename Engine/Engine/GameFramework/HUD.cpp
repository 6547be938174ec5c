/*
 * Runs a player's HUD frame by frame: PostRender calls DrawHUD while the HUD is switched on, then
 * ages the debug texts whether it is on or not. DebugTextList is the shared state, filled by
 * AddDebugText and thinned by the remove methods and by PostRender. The owning controller is
 * looked up once at initialization, and the pawn and viewport size are reached through it.
 */
#include "GameFramework/HUD.h"

#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

AHUD::AHUD()
{
	// The HUD only exists for its owner's view.
	SetHidden(true);
	SetCanBeDamaged(false);
}

void AHUD::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// The cast gives null when the owner is missing or no player controller, hence the null checks
	// below. A later change of owner is not picked up.
	PlayerOwner = Cast<APlayerController>(GetOwner());
}

void AHUD::ShowHUD()
{
	bShowHUD = !bShowHUD;
}

void AHUD::ShowDebug(FName DebugType)
{
	if (DebugType == NAME_None)
	{
		bShowDebugInfo = !bShowDebugInfo;
		return;
	}

	const int32 Existing = DebugDisplay.IndexOfByKey(DebugType);
	if (Existing != INDEX_NONE)
	{
		DebugDisplay.RemoveAt(Existing);
	}
	else
	{
		DebugDisplay.Add(DebugType);
	}
	// A named toggle overrides an earlier nameless one: with one category listed and the display
	// off, adding a second shows both.
	bShowDebugInfo = DebugDisplay.Num() > 0;
}

bool AHUD::ShouldDisplayDebug(const FName& DebugName) const
{
	return bShowDebugInfo && DebugDisplay.Contains(DebugName);
}

APlayerController* AHUD::GetOwningPlayerController() const
{
	return PlayerOwner;
}

APawn* AHUD::GetOwningPawn() const
{
	return PlayerOwner ? PlayerOwner->GetPawn() : nullptr;
}

void AHUD::PostRender(float RenderDelta)
{
	if (bShowHUD)
	{
		DrawHUD();
	}

	// Timed debug texts run out; a text of an actor that is gone goes with it.
	for (int32 Index = DebugTextList.Num() - 1; Index >= 0; --Index)
	{
		FDebugTextInfo& Info = DebugTextList[Index];
		// A null source means the text never had an actor, so it does not count as gone.
		const bool bActorGone = Info.SrcActor != nullptr && !IsValid(Info.SrcActor);
		if (bActorGone)
		{
			DebugTextList.RemoveAt(Index);
			continue;
		}
		// With Duration 2 and RenderDelta 0.5 the text goes on the fourth frame.
		if (Info.Duration > 0.0f)
		{
			Info.TimeRemaining -= RenderDelta;
			if (Info.TimeRemaining <= 0.0f)
			{
				DebugTextList.RemoveAt(Index);
			}
		}
	}
}

void AHUD::DrawHUD()
{
	++NumDrawnFrames;

	int32 SizeX = 0;
	int32 SizeY = 0;
	if (PlayerOwner)
	{
		PlayerOwner->GetViewportSize(SizeX, SizeY);
	}
	ReceiveDrawHUD(SizeX, SizeY);
}

void AHUD::AddDebugText(const FString& DebugText, AActor* SrcActor, float Duration, FVector Offset, FVector DesiredOffset, FColor TextColor, bool bSkipOverwriteCheck, bool bAbsoluteLocation, bool bKeepAttachedToActor, UFont* InFont, float FontScale, bool bDrawShadow)
{
	// Without a source the text hangs over the player's own pawn.
	if (SrcActor == nullptr)
	{
		SrcActor = GetOwningPawn();
	}

	FDebugTextInfo* Info = nullptr;
	if (!bSkipOverwriteCheck)
	{
		// Matches on the actor alone, so the first text found for it is overwritten whole, timer
		// included.
		Info = DebugTextList.FindByPredicate([SrcActor](const FDebugTextInfo& Existing) { return Existing.SrcActor == SrcActor; });
	}
	if (Info == nullptr)
	{
		// This may reallocate the list, so Info is valid only until the next add or removal.
		Info = &DebugTextList.AddDefaulted_GetRef();
	}

	Info->SrcActor = SrcActor;
	Info->SrcActorOffset = Offset;
	Info->SrcActorDesiredOffset = DesiredOffset;
	Info->DebugText = DebugText;
	Info->TimeRemaining = Duration;
	Info->Duration = Duration;
	Info->TextColor = TextColor;
	Info->bAbsoluteLocation = bAbsoluteLocation;
	Info->bKeepAttachedToActor = bKeepAttachedToActor;
	Info->bDrawShadow = bDrawShadow;
	Info->OrigActorLocation = (SrcActor && !bAbsoluteLocation) ? SrcActor->GetActorLocation() : FVector::ZeroVector;
	Info->Font = InFont;
	Info->FontScale = FontScale;
}

void AHUD::RemoveDebugText(AActor* SrcActor, bool bLeaveDurationText)
{
	for (int32 Index = DebugTextList.Num() - 1; Index >= 0; --Index)
	{
		const FDebugTextInfo& Info = DebugTextList[Index];
		// With bLeaveDurationText, a line of Duration 3 stays and one of Duration 0 goes.
		if (Info.SrcActor == SrcActor && !(bLeaveDurationText && Info.Duration > 0.0f))
		{
			DebugTextList.RemoveAt(Index);
		}
	}
}

void AHUD::RemoveAllDebugStrings()
{
	DebugTextList.Reset();
}
