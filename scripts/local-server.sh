# shellcheck shell=bash
# Sourced by ./run: the server on this machine, for whoever has named no other.

# start_local_server <torvela-server> [the app's flags]
#
# Makes the user's settings file if there is none. If the settings in use were made for the local server and
# still point at it, starts it and waits until it listens. It stops by itself when the calling process ends,
# so the caller can go on to `exec` the app.
start_local_server() {
    local server=$1 own_settings=${XDG_CONFIG_HOME:-$HOME/.config}/torvela/settings.ini
    local settings=$own_settings documents=${XDG_DATA_HOME:-$HOME/.local/share}/torvela
    while shift && (($#)); do
        case $1 in
            -h | --help | -v | --version) return 0 ;;
            --settings) settings=${2-} ;;
            --settings=*) settings=${1#*=} ;;
            --documents) documents=${2-} ;;
            --documents=*) documents=${1#*=} ;;
        esac
    done

    if [[ $settings == "$own_settings" && ! -e $settings ]]; then
        "$server" --set-up --settings "$settings" || return 0
        echo "Made $settings for a server on this machine."
        # It keeps the address of the settings that it was made under. It holds no child's records.
        rm -f -- "$documents/master.sqlite"
    fi

    if [[ -f $(dirname -- "$settings")/local-server.key ]] && grep -Eqs '^ *url *= *https://localhost:' "$settings"; then
        read -r < <(exec "$server" --with-parent --settings "$settings") ||
            echo "Going on without starting the local server." >&2
    fi
}
