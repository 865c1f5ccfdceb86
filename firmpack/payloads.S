/* The generated images, embedded back to back in read-only data. The symbols
   are hidden: only the module's own store reads them. */
    .section .rodata.firmpack_payloads,"a",@progbits
    .balign 16
    .globl firmpack_payload_bytes
    .hidden firmpack_payload_bytes
    .type firmpack_payload_bytes, @object
firmpack_payload_bytes:
    .incbin FIRMPACK_PAYLOADS_BIN
    .globl firmpack_payload_bytes_end
    .hidden firmpack_payload_bytes_end
firmpack_payload_bytes_end:
    .size firmpack_payload_bytes, firmpack_payload_bytes_end - firmpack_payload_bytes

    .section .note.GNU-stack,"",@progbits
