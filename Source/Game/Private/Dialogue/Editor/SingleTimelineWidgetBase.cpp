/*
 * Keeps the ordered blocks of one track along with its blocked, visible and active-block state,
 * and finds free time between blocks. The intervals and the track length come from Blueprint
 * events.
 */
#include "Dialogue/Editor/SingleTimelineWidgetBase.h"

#include "Components/Image.h"
#include "Dialogue/Editor/TimelineBlockWidgetBase.h"
#include "UObject/Class.h"

void USingleTimelineWidgetBase::AddEventBlock(UTimelineBlockWidgetBase* NewEventBlock)
{
	EventBlocks.Add(NewEventBlock);
}

void USingleTimelineWidgetBase::RemoveEventBlock(UTimelineBlockWidgetBase* RemoveEventBlock)
{
	// Removal closes the gap, so later blocks move down an index.
	EventBlocks.Remove(RemoveEventBlock);
}

void USingleTimelineWidgetBase::BlockTimeline(bool bBlock)
{
	bBlocked = bBlock;
	if (BlockImage)
	{
		// Hidden keeps the image's layout space, whereas a track that is not visualised is
		// Collapsed and gives its space up.
		BlockImage->SetVisibility(bBlock ? ESlateVisibility::Visible : ESlateVisibility::Hidden);
	}
}

void USingleTimelineWidgetBase::VisualizeTimeline(bool bVisualize)
{
	bVisualised = bVisualize;
	SetVisibility(bVisualize ? ESlateVisibility::Visible : ESlateVisibility::Collapsed);
}

FName USingleTimelineWidgetBase::CreateTimelineName()
{
	FString Name = StaticEnum<ETimelineType>()->GetNameStringByValue(int64(TimelineType));
	if (TimelineType == ETimelineType::Animation || TimelineType == ETimelineType::Sound)
	{
		// The id has to be set first; with the default of -1 a sound track would be named
		// "Sound-1".
		Name += FString::FromInt(TimelineID);
	}
	TimelineName = FName(*Name);
	return TimelineName;
}

void USingleTimelineWidgetBase::GetEventSpace(float Position, float& ReturnSpace, int32& ReturnNewPos)
{
	const TArray<FVector2D> Intervals = GetEventsSpaceArray();
	// With blocks 2 to 4 and 6 to 9 on a track of length 10, position 1 gives 1 and index 0,
	// position 3 gives 0 and 0, position 4 gives 2 and index 1, and 9.5 gives 0.5 and index 2. A
	// block's end counts as free, and the scan relies on time order.
	for (int32 Index = 0; Index < Intervals.Num(); ++Index)
	{
		const FVector2D& Interval = Intervals[Index];
		if (Position < Interval.X)
		{
			ReturnSpace = float(Interval.X) - Position;
			ReturnNewPos = Index;
			return;
		}
		if (Position < Interval.Y)
		{
			ReturnSpace = 0.f;
			ReturnNewPos = 0;
			return;
		}
	}
	ReturnSpace = GetTimelineLength() - Position;
	ReturnNewPos = Intervals.Num();
}

FDialogueTimelineEvent* USingleTimelineWidgetBase::GetActiveBlockEventData() const
{
	// ActiveBlockID starts at 0, so the first block added is active until another is set.
	if (!EventBlocks.IsValidIndex(ActiveBlockID) || !EventBlocks[ActiveBlockID])
	{
		return nullptr;
	}
	return EventBlocks[ActiveBlockID]->GetEventData();
}
