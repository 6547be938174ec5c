#pragma once

// FDeleteAllSavesTask: deletes the slot of every index entry, empties the index and writes it, on
// the save pool.

#include "CoreMinimal.h"
#include "Misc/IQueuedWork.h"

class FDeleteAllSavesTask : public IQueuedWork
{
public:
	void DoThreadedWork() override;
	void Abandon() override;
};
