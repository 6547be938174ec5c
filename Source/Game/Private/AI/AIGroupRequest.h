#pragma once

// FAIGroupRequest: a member's question to its leader (or a leader's answer on its way to the
// members), and FAIGroupRequestQueue, the leader's queue of them, oldest first.

#include "CoreMinimal.h"
#include "AI/AIGroupMessage.h"
#include "Containers/List.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

class APawn;

struct FAIGroupRequest
{
	FAIGroupRequest() = default;
	FAIGroupRequest(const FAIGroupRequest& Other);
	FAIGroupRequest& operator=(const FAIGroupRequest& Other);
	FAIGroupRequest(FAIGroupRequest&&) = default;
	FAIGroupRequest& operator=(FAIGroupRequest&&) = default;

	// A copy of Message by its type byte: AnyTarget and FreeSector payloads only.
	static TUniquePtr<FAIGroupMessage> CopyPayload(const FAIGroupMessage* Message);

	// The member that asked; weak, so a request outliving its sender is never followed.
	TWeakObjectPtr<APawn> Sender;
	// None means every member but the sender.
	TWeakObjectPtr<APawn> Recipient;
	EAIGroupMessageType Type = EAIGroupMessageType::Invalid;
	TUniquePtr<FAIGroupMessage> Payload;
};

struct FAIGroupRequestQueue
{
	int32 Num() const { return Requests.Num(); }
	bool IsEmpty() const { return Requests.IsEmpty(); }

	TDoubleLinkedList<FAIGroupRequest> Requests;
};
